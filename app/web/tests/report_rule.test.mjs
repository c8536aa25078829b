// The report rule: which report the page shows when answers and events arrive in any order, what
// a report of another schedule does to the table editor, and the busy mark over several commands.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  calls, dump, emit, expectClean, openEditor, openPage, useBrowser, release, setAnswer,
  withGeneration,
} from './harness.mjs';

const browser = useBrowser();

const shownState = (page) => page.evaluate(() => ({
  name: document.getElementById('source-name').textContent,
  findings: document.querySelectorAll('[data-flag]').length,
  smart: document.getElementById('smart-status').dataset.state,
}));

test('a lower generation is ignored, an equal one only replaced by a done report, a higher one wins', async () => {
  const grid = dump('week_grid');
  const week = dump('week');
  const page = await openPage(browser, withGeneration(grid, 8));
  const cases = [
    { report: withGeneration(week, 7, 'done'), shows: grid.name, why: 'lower generation' },
    { report: withGeneration(week, 8, 'off'), shows: grid.name, why: 'equal, not done' },
    { report: withGeneration(week, 8, 'pending'), shows: grid.name, why: 'equal, pending' },
    { report: withGeneration(week, 8, 'done'), shows: week.name, why: 'equal and done' },
    { report: withGeneration(grid, 8, 'done'), shows: grid.name, why: 'equal and done, also over a done one' },
    { report: withGeneration(week, 9, 'pending'), shows: week.name, why: 'higher generation' },
  ];
  for (const { report, shows, why } of cases) {
    await emit(page, 'report', report);
    assert.equal((await shownState(page)).name, shows, why);
  }
  assert.equal((await shownState(page)).smart, 'pending');
  assert.equal(await page.textContent('#smart-status'), 'Smart matching is checking the unsure items…');
  // A command's answer goes through the same rule.
  await setAnswer(page, 'undo_chip', { value: withGeneration(grid, 5) });
  await emit(page, 'report', withGeneration(grid, 10));
  await page.click('.chip .undo');
  await page.waitForFunction(() => window.__stub.calls.some((c) => c.command === 'undo_chip'));
  await page.waitForFunction(() => !document.body.hasAttribute('data-busy'));
  assert.equal((await shownState(page)).name, grid.name);
  await expectClean(page, assert);
});

test('answers that arrive out of order keep the newest report', async () => {
  const grid = dump('week_grid');
  const week = dump('week');
  const page = await openPage(browser, withGeneration(grid, 1));
  await setAnswer(page, 'set_workdays', { hold: true });
  await page.click('[data-key="day-5"]');
  await page.click('[data-key="preset-Mon–Fri"]');
  await release(page, 'set_workdays', { value: withGeneration(week, 3) });
  await page.waitForFunction(() => document.getElementById('source-name').textContent !== 'week_grid.csv');
  await release(page, 'set_workdays', { value: withGeneration(grid, 2) });
  await page.waitForFunction(() => !document.body.hasAttribute('data-busy'));
  assert.equal((await shownState(page)).name, week.name);
  await expectClean(page, assert);
});

test('a stale report of another schedule changes nothing and keeps edits not yet sent', async () => {
  const example = dump('example');
  const other = dump('week_grid');
  const page = await openPage(browser, withGeneration(example, 5), {
    clock: true,
    answers: { table: { value: { rows: [['Name', 'Job'], ['Ana', 'Oak']], why: null } } },
  });
  await openEditor(page);
  await page.waitForSelector('[data-key="cell-1-1"]');
  await page.fill('[data-key="cell-1-1"]', 'Elm');
  // Another schedule's report from an older refresh arrives while the edit waits for its pause.
  await emit(page, 'report', withGeneration(other, 4, 'done'));
  assert.equal(await page.inputValue('[data-key="cell-1-1"]'), 'Elm');
  assert.equal(await page.textContent('#source-name'), example.name);
  await page.clock.runFor(400);
  const sent = await calls(page, 'set_table');
  assert.deepEqual(sent.map((c) => c.args.rows), [[['Name', 'Job'], ['Ana', 'Elm']]]);
  await expectClean(page, assert);
});

test('a shown report of another schedule resets the table editor first', async () => {
  const example = dump('example');
  const other = dump('week_grid');
  const page = await openPage(browser, withGeneration(example, 5), {
    answers: { table: { value: { rows: [['Name', 'Job'], ['Ana', 'Oak']], why: null } } },
  });
  await openEditor(page);
  await page.waitForSelector('[data-key="cell-1-1"]');
  await emit(page, 'report', withGeneration(other, 6));
  assert.equal(await page.textContent('#source-name'), other.name);
  assert.equal(await page.locator('#table-body').innerHTML(), '');
  assert.equal(await page.textContent('#table-toggle'), 'Edit the schedule');
  // The example week, pushed as a new schedule, starts folded too; opened, it fetches its table again.
  await emit(page, 'report', withGeneration(example, 7));
  assert.equal(await page.locator('#table-body').innerHTML(), '');
  await openEditor(page);
  await page.waitForSelector('[data-key="cell-1-1"]');
  assert.equal((await calls(page, 'table')).length, 2);
  // The same schedule again (a refresh of it) leaves the built editor as it is.
  await page.fill('[data-key="cell-1-0"]', 'Ann');
  await emit(page, 'report', withGeneration(example, 8));
  assert.equal(await page.inputValue('[data-key="cell-1-0"]'), 'Ann');
  assert.equal((await calls(page, 'table')).length, 2);
  await expectClean(page, assert);
});

test('the busy mark stays until the last of several commands ends', async () => {
  const grid = dump('week_grid');
  const page = await openPage(browser, withGeneration(grid, 1));
  const busy = () => page.evaluate(() => document.body.hasAttribute('data-busy'));
  assert.equal(await busy(), false);
  await setAnswer(page, 'set_workdays', { hold: true });
  await setAnswer(page, 'toggle_day_off', { hold: true });
  await page.click('[data-key="day-0"]');
  await page.click(`[data-key="off-${grid.week.dates[0]}"]`);
  assert.equal(await busy(), true);
  await release(page, 'set_workdays', { value: withGeneration(grid, 2) });
  await page.waitForFunction(() => document.getElementById('workdays').querySelector('[data-key="day-0"]'));
  assert.equal(await busy(), true, 'one command still under way');
  await release(page, 'toggle_day_off', { error: 'That date is not in this week.' });
  await page.waitForFunction(() => !document.body.hasAttribute('data-busy'));
  assert.equal(await page.textContent('#toast'), 'That date is not in this week.');
  await expectClean(page, assert);
});

test('a start answer older than a pushed report is not shown and opens no editor', async () => {
  const grid = dump('week_grid');
  const example = dump('example');
  const page = await openPage(browser, null, { waitForStart: false, answers: { start: { hold: true } } });
  await page.waitForFunction(() => window.__stub.held.length === 1 && window.__stub.listenerCount('report') === 1);
  await emit(page, 'report', withGeneration(grid, 3));
  await release(page, 'start', { value: withGeneration(example, 2) });
  await page.waitForFunction(() => window.__stub.held.length === 0);
  await emit(page, 'report', withGeneration(grid, 4));
  assert.equal(await page.textContent('#source-name'), grid.name);
  assert.equal(await page.textContent('#table-toggle'), 'Edit the schedule');
  assert.deepEqual(await calls(page, 'table'), []);
  await expectClean(page, assert);
});
