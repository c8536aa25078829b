#!/usr/bin/env node
// node app/web/tests/bench.mjs [RUNS]
// The page tests' benchmark mode: the script time of rendering the report object of the 20,000-row
// list (week grid, jobs, findings; the table editor closed) in headless Chromium. Each run pushes
// the report as a "report" event of a higher generation, so the page renders every panel anew, and
// times the page's handler alone, rendering included (layout and paint come after the script).
// Needs the dumps of the page tests: run `ctest -R page_dumps` first, or set CREWLARK_PAGE_DUMPS.
// Prints the cold first render, the median and the slowest of the following runs.

import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { dump, dumpsAvailable, launchBrowser, openPage } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
process.env.CREWLARK_PAGE_DUMPS ??= path.resolve(here, '..', '..', '..', 'build', 'app', 'web', 'dumps');
if (!dumpsAvailable()) {
  console.error(`bench: no report objects in ${process.env.CREWLARK_PAGE_DUMPS}; run ctest -R page_dumps first`);
  process.exit(2);
}

const runs = Number(process.argv[2] ?? 20);
const big = dump('list-20000');
const browser = await launchBrowser();
try {
  const page = await openPage(browser, dump('week_grid'));
  const times = await page.evaluate(([report, count]) => {
    const out = [];
    for (let i = 0; i <= count; i += 1) {
      out.push(window.__stub.emitTimed('report', { ...report, generation: 1000 + i }));
    }
    return out;
  }, [big, runs]);
  const [cold, ...warm] = times;
  warm.sort((a, b) => a - b);
  const median = warm[Math.floor(warm.length / 2)];
  const counts = await page.evaluate(() => ({
    rows: document.querySelectorAll('[data-person-row]').length,
    findings: document.querySelectorAll('[data-flag]').length,
    nodes: document.getElementsByTagName('*').length,
  }));
  console.log(`page render, list-20000 (${big.week.people.length} people x ${big.week.dates.length} days, ${big.week.jobs.length} jobs, ${big.flags.length} findings; ${counts.nodes} elements):`);
  console.log(`  cold ${cold.toFixed(1)} ms, median ${median.toFixed(1)} ms, slowest ${warm[warm.length - 1].toFixed(1)} ms over ${warm.length} runs (target <= 100 ms)`);
} finally {
  await browser.close();
}
