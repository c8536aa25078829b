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

// The editor holds the table of the report shown and nothing else: another sheet, chosen in What
// I read or in the sheet question, drops what was typed and not sent, and the editor fetches the
// new sheet's table. `fast`: the answer comes back before the 400 ms pause would have ended.
const SHEET_ROWS = [['Name', 'Mon'], ['Ana Ruiz', 'Oak St']];
const OTHER_ROWS = [['Crew', 'Tue'], ['Ben Carter', 'Elm St']];
const SHEET_CASES = [
  { how: 'picker', fast: false },
  { how: 'picker', fast: true },
  { how: 'question', fast: false },
  { how: 'question', fast: true },
];

test('another sheet chosen: keys not sent are dropped, and the editor shows the new sheet', async () => {
  const sheets = dump('sheets');
  const [, other] = sheets.reading.sheets.filter((name) => name !== sheets.reading.sheet);
  const answered = { ...sheets, generation: sheets.generation + 1, reading: { ...sheets.reading, sheet: other } };
  for (const { how, fast } of SHEET_CASES) {
    const why = `${how}${fast ? ', answered at once' : ''}`;
    const page = await openPage(browser, sheets, {
      clock: true,
      answers: { table: { value: { rows: SHEET_ROWS, why: null } }, set_sheet: { hold: true }, answer: { hold: true } },
    });
    await openEditor(page);
    await page.waitForSelector('[data-key="cell-1-1"]');
    await page.fill('[data-key="cell-1-1"]', 'Maple');
    await setAnswer(page, 'table', { value: { rows: OTHER_ROWS, why: null } });
    if (how === 'picker') await page.selectOption('[data-key="sheet"]', other);
    else await page.click(`[data-key="q-pick_sheet-${other}"]`);
    const command = how === 'picker' ? 'set_sheet' : 'answer';
    if (fast) await release(page, command, { value: answered });
    await page.clock.runFor(1000);
    if (!fast) await release(page, command, { value: answered });
    await page.waitForSelector('[data-key="cell-1-0"][value="Ben Carter"]');
    assert.deepEqual(await sentRows(page), [], `${why}: the old sheet's rows are never sent`);
    assert.equal((await calls(page, 'table')).length, 2, why);
    assert.equal(await page.textContent('#table-toggle'), 'Hide the table', `${why}: the editor stays open`);
    // Typing now edits the new sheet's table.
    await page.fill('[data-key="cell-1-1"]', 'Birch St');
    await page.clock.runFor(400);
    assert.deepEqual(await sentRows(page), [[OTHER_ROWS[0], ['Ben Carter', 'Birch St']]], why);
    await expectClean(page, assert);
  }
});

test('the same file dropped again, changed on disk: the editor fetches it anew and sends nothing old', async () => {
  const week = dump('week');
  const page = await openPage(browser, week, { clock: true, answers: { table: { value: { rows: SHEET_ROWS, why: null } } } });
  await openEditor(page);
  await page.waitForSelector('[data-key="cell-1-1"]');
  await page.fill('[data-key="cell-1-1"]', 'Maple');
  // The drop's report: the same name, another reading.
  const dropped = structuredClone(week);
  dropped.generation = week.generation + 1;
  dropped.week.people[0].cells[0].items = ['Harbor Plaza'];
  await setAnswer(page, 'table', { value: { rows: OTHER_ROWS, why: null } });
  await emit(page, 'report', dropped);
  await page.clock.runFor(1000);
  assert.deepEqual(await sentRows(page), [], 'the keys typed into the old content are dropped');
  assert.equal(await page.locator('#table-body').innerHTML(), '', 'a new schedule folds the editor away');
  await openEditor(page);
  await page.waitForSelector('[data-key="cell-1-0"][value="Ben Carter"]');
  assert.equal((await calls(page, 'table')).length, 2);
  // Its own answers, and a refresh of the same reading, leave the editor as it is.
  await page.fill('[data-key="cell-1-1"]', 'Birch St');
  await setAnswer(page, 'set_table', { value: { ...dropped, generation: dropped.generation + 1, name: `${week.name} (edited)` } });
  await page.clock.runFor(400);
  await page.fill('[data-key="cell-1-1"]', 'Birch St N');
  await setAnswer(page, 'set_workdays', { value: { ...dropped, generation: dropped.generation + 2, name: `${week.name} (edited)` } });
  await page.click('[data-key="day-6"]');
  await page.waitForFunction(() => !document.body.hasAttribute('data-busy'));
  assert.equal(await page.inputValue('[data-key="cell-1-1"]'), 'Birch St N');
  assert.equal((await calls(page, 'table')).length, 2);
  await page.clock.runFor(400);
  assert.deepEqual((await sentRows(page)).map((rows) => rows[1][1]), ['Birch St', 'Birch St N']);
  await expectClean(page, assert);
});

test('Delete is whole and in view on every row, however wide the table', async () => {
  const wide = [['Name', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun'], ['Ana Ruiz', ...Array(7).fill('Maple St reno')]];
  for (const viewport of [{ width: 1280, height: 800 }, { width: 1000, height: 700 }]) {
    for (const rows of [ROWS, wide]) {
      const page = await openPage(browser, dump('example'), { context: { viewport }, answers: { table: { value: { rows, why: null } } } });
      await openEditor(page);
      await page.waitForSelector('.rowtools button');
      const cut = await page.$$eval('.rowtools button', (buttons) => buttons.filter((b) => {
        const own = b.getBoundingClientRect();
        const box = b.closest('.scroll').getBoundingClientRect();
        return b.scrollWidth > b.clientWidth || own.left < box.left || own.right > box.right;
      }).length);
      assert.equal(cut, 0, `${rows[0].length} columns at ${viewport.width}`);
      await expectClean(page, assert);
    }
  }
});
