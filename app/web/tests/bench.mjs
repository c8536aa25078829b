#!/usr/bin/env node
// node app/web/tests/bench.mjs [RUNS]
// The page tests' benchmark mode: the script time of rendering the report object of the 20,000-row
// list (week grid, jobs, findings; the table editor closed) in headless Chromium. Each run pushes
// the report as a "report" event of a higher generation, so the page renders every panel anew.
// The figure is the renderer's script time as the browser counts it in thread CPU time (its
// ScriptDuration metric), building the elements included; layout and paint come after the script.
// CPU time keeps the figure steady on a shared, loaded machine, where wall time is not; the wall
// time of the same runs is printed beside it.
// Needs the dumps of the page tests: run `ctest -R page_dumps` first, or set CREWLARK_PAGE_DUMPS.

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
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await launchBrowser();
try {
  const page = await openPage(browser, dump('week_grid'));
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  const scriptSeconds = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'ScriptDuration').value;
  };
  // Every run's report is copied beforehand, as the bridge would have parsed it.
  await page.evaluate(([report, count]) => {
    window.__benchReports = Array.from({ length: count + 1 }, (_, i) => ({ ...structuredClone(report), generation: 1000 + i }));
  }, [big, runs]);
  const cpu = [];
  const wall = [];
  for (let i = 0; i <= runs; i += 1) {
    const before = await scriptSeconds();
    // Dispatched from a timer task of the page, as a pushed event arrives, not from the evaluate
    // command itself, which the browser books as its DevTools time instead of script time.
    wall.push(await page.evaluate((n) => new Promise((resolve) => {
      setTimeout(() => {
        const start = performance.now();
        window.__stub.dispatch('report', window.__benchReports[n]);
        resolve(performance.now() - start);
      }, 0);
    }), i));
    cpu.push((await scriptSeconds() - before) * 1000);
  }
  const counts = await page.evaluate(() => document.getElementsByTagName('*').length);
  console.log(`page render, list-20000 (${big.week.people.length} people x ${big.week.dates.length} days, ${big.week.jobs.length} jobs, ${big.flags.length} findings; ${counts} elements), target <= 100 ms of script time:`);
  console.log(`  script CPU time: first ${cpu[0].toFixed(1)} ms, median ${median(cpu.slice(1)).toFixed(1)} ms, slowest ${Math.max(...cpu.slice(1)).toFixed(1)} ms over ${runs} runs`);
  console.log(`  wall time:       first ${wall[0].toFixed(1)} ms, median ${median(wall.slice(1)).toFixed(1)} ms, slowest ${Math.max(...wall.slice(1)).toFixed(1)} ms`);
} finally {
  await browser.close();
}
