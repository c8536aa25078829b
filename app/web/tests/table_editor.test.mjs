// The table editor: folded at first, fetched once per table, edited in place, sent 400 ms after the
// last change (timed on the browser's own clock), left alone by the reports that come back
// meanwhile, and rebuilt when the report shown holds another table.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  calls, dump, emit, expectClean, openEditor, openPage, useBrowser, release, setAnswer, withGeneration,
} from './harness.mjs';

const browser = useBrowser();

const ROWS = [['Name', 'Date', 'Job'], ['Ana Ruiz', '2025-03-10', 'Oak St'], ['Ben Carter', '2025-03-10']];
const sentRows = async (page) => (await calls(page, 'set_table')).map((c) => c.args.rows);
const focusedKey = (page) => page.evaluate(() => document.activeElement.getAttribute('data-key'));

test('the editor starts folded; opened, it loads its table once and labels every cell', async () => {
  const example = dump('example');
  const page = await openPage(browser, example, { answers: { table: { hold: true } } });
  assert.equal(await page.textContent('#table-toggle'), 'Edit the schedule');
  assert.equal(await page.getAttribute('#table-toggle', 'aria-expanded'), 'false');
  assert.equal(await page.locator('#table-body').innerHTML(), '');
  assert.equal((await calls(page, 'table')).length, 0);
  await openEditor(page);
  assert.equal(await page.textContent('#table-body'), 'Loading…');
  assert.equal(await page.textContent('#table-toggle'), 'Hide the table');
  assert.equal(await page.getAttribute('#table-toggle', 'aria-expanded'), 'true');
  // A report meanwhile (the smart matching's second look) does not fetch again.
  await emit(page, 'report', withGeneration(example, example.generation, 'done'));
  await release(page, 'table', { value: { rows: ROWS, why: null } });
  await page.waitForSelector('table.edit');
  assert.equal((await calls(page, 'table')).length, 1);
  assert.equal(await page.textContent('#table-body .hint'), 'Type to change a name, job or day. Results update as you type.');
  const cells = await page.$$eval('table.edit tr', (trs) => trs.map((tr) => [...tr.querySelectorAll('input')].map((i) => [i.value, i.getAttribute('aria-label'), i.dataset.key])));
  assert.deepEqual(cells[0][1], ['Date', 'Row 1, column 2', 'cell-0-1']);
  assert.deepEqual(cells[1][2], ['Oak St', 'Row 2, Job', 'cell-1-2']);
  assert.deepEqual(cells[2][2], ['', 'Row 3, Job', 'cell-2-2'], 'a short row is padded on screen');
  assert.deepEqual(await page.$$eval('.rowtools button', (b) => b.map((x) => [x.textContent, x.getAttribute('aria-label'), x.dataset.key])),
    ROWS.map((_, r) => ['Delete', `Delete row ${r + 1}`, `del-${r}`]));
  // Closing and opening again shows the same table without fetching it again.
  await page.click('#table-toggle');
  assert.equal(await page.locator('#table-body').innerHTML(), '');
  await page.click('#table-toggle');
  assert.equal(await page.inputValue('[data-key="cell-1-2"]'), 'Oak St');
  assert.equal((await calls(page, 'table')).length, 1);
  await expectClean(page, assert);
});

test('typing sends the whole table once, 400 ms after the last key, and keeps what was typed', async () => {
  const example = dump('example');
  const page = await openPage(browser, example, { clock: true, answers: { table: { value: { rows: ROWS, why: null } } } });
  await openEditor(page);
  await page.waitForSelector('[data-key="cell-2-2"]');
  await page.click('[data-key="cell-2-2"]');
  for (const key of ['E', 'l', 'm']) {
    await page.keyboard.type(key);
    await page.clock.runFor(150);
  }
  assert.deepEqual(await sentRows(page), []);
  await page.clock.runFor(249);
  assert.deepEqual(await sentRows(page), [], 'not before 400 ms after the last key');
  await page.clock.runFor(1);
  assert.deepEqual(await sentRows(page), [[ROWS[0], ROWS[1], ['Ben Carter', '2025-03-10', 'Elm']]]);
  // The answer re-renders the other panels; the editor, the text and the caret stay.
  await page.keyboard.type('wood');
  await emit(page, 'report', withGeneration(example, example.generation + 5));
  assert.equal(await page.inputValue('[data-key="cell-2-2"]'), 'Elmwood');
  assert.equal(await focusedKey(page), 'cell-2-2');
  await page.clock.runFor(400);
  assert.equal((await sentRows(page)).length, 2);
  assert.deepEqual((await sentRows(page))[1][2], ['Ben Carter', '2025-03-10', 'Elmwood']);
  await expectClean(page, assert);
});

test('adding a row sends nothing until it is typed into; deleting one sends after the pause', async () => {
  const example = dump('example');
  const page = await openPage(browser, example, { clock: true, answers: { table: { value: { rows: ROWS, why: null } } } });
  await openEditor(page);
  await page.waitForSelector('[data-key="add-row"]');
  await page.click('[data-key="add-row"]');
  assert.equal(await focusedKey(page), 'cell-3-0');
  assert.equal(await page.locator('[data-key^="cell-3-"]').count(), 3);
  await page.clock.runFor(1000);
  assert.deepEqual(await sentRows(page), []);
  await page.keyboard.type('Cal');
  await page.clock.runFor(400);
  assert.deepEqual((await sentRows(page))[0][3], ['Cal', '', '']);
  await page.click('[data-key="del-1"]');
  assert.equal(await focusedKey(page), 'del-1', 'the next row\'s Delete takes the focus');
  assert.equal(await page.inputValue('[data-key="cell-1-0"]'), 'Ben Carter');
  await page.clock.runFor(399);
  assert.equal((await sentRows(page)).length, 1);
  await page.clock.runFor(1);
  assert.deepEqual((await sentRows(page))[1], [ROWS[0], ROWS[2], ['Cal', '', '']]);
  await expectClean(page, assert);
});

test('an empty table still offers a row; a table too big to edit says why', async () => {
  const example = dump('example');
  const page = await openPage(browser, example, { answers: { table: { value: { rows: [], why: null } } } });
  await openEditor(page);
  await page.waitForSelector('[data-key="add-row"]');
  assert.equal(await page.locator('table.edit input').count(), 0);
  await page.click('[data-key="add-row"]');
  assert.equal(await page.locator('table.edit input').count(), 1);

  const why = 'This schedule is too big to edit here.';
  const big = await openPage(browser, example, { keepOthers: true, answers: { table: { value: { rows: null, why } } } });
  await openEditor(big);
  await big.waitForSelector('#table-body .empty:not(:empty)');
  assert.equal(await big.textContent('#table-body'), why);
  // A schedule that cannot be edited hides the toggle while the editor is closed.
  const list = dump('week_grid');
  await emit(big, 'report', { ...list, generation: 50, editable: false });
  assert.equal(await big.locator('#table-body').innerHTML(), '', 'a new schedule folds the editor away');
  assert.equal(await big.isHidden('#table-toggle'), true);
  await emit(big, 'report', { ...list, generation: 51, editable: true });
  assert.equal(await big.textContent('#table-toggle'), 'Edit the schedule');
  assert.equal(await big.getAttribute('#table-toggle', 'aria-expanded'), 'false');
  await expectClean(page, assert);
  await expectClean(big, assert);
});

test('a table fetched for the schedule before is not shown for the next one', async () => {
  const example = dump('example');
  const page = await openPage(browser, example, { answers: { table: { hold: true } } });
  await openEditor(page);
  await emit(page, 'report', withGeneration(dump('week_grid'), example.generation + 1));
  await emit(page, 'report', withGeneration(example, example.generation + 2));
  await openEditor(page);
  assert.equal((await calls(page, 'table')).length, 2);
  await release(page, 'table', { value: { rows: [['old']], why: null } });
  assert.equal(await page.textContent('#table-body'), 'Loading…');
  await release(page, 'table', { value: { rows: ROWS, why: null } });
  await page.waitForSelector('table.edit');
  assert.equal(await page.inputValue('[data-key="cell-0-0"]'), 'Name');
  await expectClean(page, assert);
});
