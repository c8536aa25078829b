#!/usr/bin/env node
// node tools/bench/generate.js OUT_DIR [--only NAME] [--format EXT]
// Writes the benchmark schedules into OUT_DIR (outside the repository) with the `xlsx` npm package,
// a spreadsheet library independent of the engine, so the readers are timed on files they did not
// shape themselves. Every schedule is written as xlsx, xls, xlsb, ods and csv:
//   list-1000, list-20000, list-100000: one row per assignment (date, person, job, start, end, notes);
//   grid-60x4w: 60 people down the side, 28 dated days across the top, a job or a status per cell;
//   list-350000: csv only, the source of the longest list an office program writes (see tools/bench/bench).
// The content is fixed by a seeded generator, so two runs write the same cells. The library's xlsb
// writer slows down with the square of the rows: the 100,000-row xlsb alone takes minutes.
// --only and --format write one schedule or one format alone (the page tests take list-20000 and
// grid-60x4w as csv).

'use strict';
const fs = require('fs');
const path = require('path');
const XLSX = require('xlsx');

// An xls sheet holds at most 65,536 rows, so the longest list has no xls form.
const FORMATS = [
  { ext: 'xlsx', bookType: 'xlsx' },
  { ext: 'xls', bookType: 'biff8', maxRows: 65536 },
  { ext: 'xlsb', bookType: 'xlsb' },
  { ext: 'ods', bookType: 'ods' },
  { ext: 'csv', bookType: 'csv' },
];

// A small linear congruential generator: the same schedule on every machine and every run.
function seeded(seed) {
  let s = seed >>> 0;
  return () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s / 4294967296;
  };
}

const FIRST = ['James', 'Maria', 'Robert', 'Linda', 'Michael', 'Patricia', 'David', 'Jennifer', 'Carlos',
  'Elizabeth', 'Jose', 'Susan', 'Daniel', 'Karen', 'Luis', 'Nancy', 'Anthony', 'Lisa', 'Mark', 'Betty',
  'Steven', 'Sandra', 'Paul', 'Ashley', 'Kevin', 'Donna', 'Brian', 'Carol', 'Miguel', 'Michelle',
  'Tuan', 'Kwame', 'Ana', 'Hector', 'Grace', 'Dylan', 'Rosa', 'Victor', 'Olivia', 'Ethan'];
const LAST = ['Smith', 'Johnson', 'Williams', 'Brown', 'Garcia', 'Miller', 'Davis', 'Rodriguez',
  'Martinez', 'Hernandez', 'Lopez', 'Gonzalez', 'Wilson', 'Anderson', 'Thomas', 'Taylor', 'Moore',
  'Jackson', 'Martin', 'Lee', 'Nguyen', 'Tran', 'Mensah', 'Owusu', 'Ramirez', 'Walker', 'Young',
  'Allen', 'King', 'Wright', 'Scott', 'Torres', 'Hill', 'Flores', 'Green', 'Adams', 'Nelson', 'Baker'];
const STREETS = ['Oak St', 'Maple Ave', 'Cedar Ln', 'Elm St', 'Pine Rd', 'Lakeview Dr', 'Main St',
  'Hillcrest Ave', 'Sunset Blvd', 'River Rd', 'Park Pl', 'Birch Ct'];
const PROJECTS = ['Miller remodel', 'Johnson kitchen', 'Hartley deck', 'Brookside clinic', 'Shop',
  'Warehouse', 'Garcia bath', 'Lincoln school roof', 'Riverside condos', 'Patel addition'];
const STATUSES = ['Off', 'Sick', 'PTO', 'Vacation'];
const NOTES = ['bring ladder', 'pick up tile', 'inspection 10am', 'call owner', 'finish trim'];

function people(count, rand) {
  const seen = new Set();
  const out = [];
  while (out.length < count) {
    const name = FIRST[Math.floor(rand() * FIRST.length)] + ' ' + LAST[Math.floor(rand() * LAST.length)];
    if (!seen.has(name)) {
      seen.add(name);
      out.push(name);
    }
  }
  return out;
}

function sites(count, rand) {
  const out = PROJECTS.slice();
  while (out.length < count) {
    const site = (100 + Math.floor(rand() * 9800)) + ' ' + STREETS[Math.floor(rand() * STREETS.length)];
    if (!out.includes(site)) out.push(site);
  }
  return out;
}

const DAY_MS = 86400000;
const EPOCH = Date.UTC(1899, 11, 30);
const START = Date.UTC(2025, 0, 6);  // a Monday
const serial = (ms) => (ms - EPOCH) / DAY_MS;
const str = (v) => ({ t: 's', v });
const date = (ms, z) => ({ t: 'n', v: serial(ms), z });
const time = (minutes) => ({ t: 'n', v: minutes / 1440, z: 'h:mm AM/PM' });

function sheetOf(rows) {
  const ws = {};
  let maxC = 0;
  rows.forEach((row, r) => {
    row.forEach((cell, c) => {
      if (cell == null) return;
      ws[XLSX.utils.encode_cell({ r, c })] = cell;
      if (c > maxC) maxC = c;
    });
  });
  ws['!ref'] = XLSX.utils.encode_range({ s: { r: 0, c: 0 }, e: { r: rows.length - 1, c: maxC } });
  return ws;
}

// One row per assignment: every working day (Monday to Saturday) each of 60 people gets a row
// until the row count is reached; about one row in twenty is a status instead of a job.
function listRows(count) {
  const rand = seeded(1000 + count);
  const crew = people(60, rand);
  const jobs = sites(40, rand);
  const rows = [['Date', 'Employee', 'Job Site', 'Start', 'End', 'Notes'].map(str)];
  let day = 0;
  while (rows.length <= count) {
    const ms = START + day * DAY_MS;
    day += 1;
    if (new Date(ms).getUTCDay() === 0) continue;
    for (const person of crew) {
      if (rows.length > count) break;
      const roll = rand();
      if (roll < 0.05) {
        rows.push([date(ms, 'm/d/yyyy'), str(person), str(STATUSES[Math.floor(rand() * STATUSES.length)])]);
        continue;
      }
      const start = 360 + 30 * Math.floor(rand() * 5);
      const row = [date(ms, 'm/d/yyyy'), str(person), str(jobs[Math.floor(rand() * jobs.length)]),
        time(start), time(start + 480 + 30 * Math.floor(rand() * 3))];
      if (roll > 0.9) row.push(str(NOTES[Math.floor(rand() * NOTES.length)]));
      rows.push(row);
    }
  }
  return rows;
}

// People down the side, 28 days across the top from a Monday: a job in most cells, Sundays off,
// now and then a status, a job with hours, or an empty cell.
function gridRows(persons, days) {
  const rand = seeded(60 * days);
  const crew = people(persons, rand);
  const jobs = sites(25, rand);
  const header = [str('Name')];
  for (let d = 0; d < days; ++d) header.push(date(START + d * DAY_MS, 'ddd m/d'));
  const rows = [[str('Crew schedule - January 2025')], [], header];
  for (const person of crew) {
    const row = [str(person)];
    for (let d = 0; d < days; ++d) {
      const roll = rand();
      if (d % 7 === 6) row.push(str('Off'));
      else if (roll < 0.04) row.push(str(STATUSES[Math.floor(rand() * STATUSES.length)]));
      else if (roll < 0.08) row.push(null);
      else if (roll < 0.15) row.push(str(jobs[Math.floor(rand() * jobs.length)] + ' 7-3'));
      else row.push(str(jobs[Math.floor(rand() * jobs.length)]));
    }
    rows.push(row);
  }
  return rows;
}

function write(outDir, name, sheetName, rows, format) {
  for (const { ext, bookType, maxRows } of FORMATS) {
    if (maxRows && rows.length > maxRows) continue;
    if (format && ext !== format) continue;
    const book = { SheetNames: [sheetName], Sheets: { [sheetName]: sheetOf(rows) } };
    const file = path.join(outDir, `${name}.${ext}`);
    // Shared strings and deflated members, as the office programs write them.
    XLSX.writeFile(book, file, { bookType, bookSST: true, compression: true });
  }
}

function option(name) {
  const at = process.argv.indexOf(name);
  return at > 2 ? process.argv[at + 1] : undefined;
}

function main() {
  const outDir = process.argv[2];
  if (!outDir || outDir.startsWith('--')) {
    process.stderr.write('usage: node generate.js OUT_DIR [--only NAME] [--format EXT]\n');
    process.exit(2);
  }
  const only = option('--only');
  const format = option('--format');
  fs.mkdirSync(outDir, { recursive: true });
  const wanted = (name) => !only || only === name;
  for (const count of [1000, 20000, 100000]) {
    if (wanted(`list-${count}`)) write(outDir, `list-${count}`, 'Schedule', listRows(count), format);
  }
  // Only the office program's copies of the longest list are read; the library would take many
  // minutes to write it in the other formats.
  if (wanted('list-350000') && (!format || format === 'csv'))
    write(outDir, 'list-350000', 'Schedule', listRows(350000), 'csv');
  if (wanted('grid-60x4w')) write(outDir, 'grid-60x4w', 'Crew', gridRows(60, 28), format);
}

main();
