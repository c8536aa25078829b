#!/usr/bin/env node
// node tools/bench/npm_read.js FILE [REPEAT]
// Times the `xlsx` npm package merely reading FILE (already in memory) into its workbook object, with
// its default options, and prints the median of REPEAT runs in milliseconds. This is the yardstick
// the engine's whole check of the same file is compared with.

'use strict';
const fs = require('fs');
const XLSX = require('xlsx');

const file = process.argv[2];
const repeat = Math.max(1, parseInt(process.argv[3] || '10', 10));
if (!file) {
  process.stderr.write('usage: node npm_read.js FILE [REPEAT]\n');
  process.exit(2);
}
const bytes = fs.readFileSync(file);
const ms = [];
let sheets = 0;
// Each run counts the lesser of its wall time and the process's CPU time: on a shared machine waiting
// for a core does not count against the library, and neither do its helper threads on an idle one.
for (let i = 0; i < repeat; ++i) {
  const t0 = process.hrtime.bigint();
  const c0 = process.cpuUsage();
  const book = XLSX.read(bytes, { type: 'buffer' });
  const cpu = process.cpuUsage(c0);
  const wall = Number(process.hrtime.bigint() - t0) / 1e6;
  ms.push(Math.min(wall, (cpu.user + cpu.system) / 1000));
  sheets = book.SheetNames.length;
}
ms.sort((a, b) => a - b);
process.stdout.write(`npm-read ${ms[Math.floor(ms.length / 2)].toFixed(3)} ms ${sheets} sheets\n`);
