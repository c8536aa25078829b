// What the page says is true: no "No problems found" for a schedule that was never read, Save only
// with a schedule, jobs cells that name who is on them, answers that no longer stand as open
// questions, and a picked sheet that holds no schedule said to be one.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  calls, dump, emit, expectClean, openPage, useBrowser, setAnswer, withGeneration,
} from './harness.mjs';

const browser = useBrowser();

const idle = (page) => page.waitForFunction(() => !document.body.hasAttribute('data-busy'));
const texts = (page, selector) => page.$$eval(selector, (nodes) => nodes.map((n) => n.textContent));

test('nothing read is never "No problems found", and there is nothing to save', async () => {
  const cases = [
    // A pasted text message without a model: the way on is to paste cells instead.
    ['pasted_letter', /^Nothing was checked: I can't read a text message or other free text\. Copy the cells/],
    // A reading with no people and no jobs.
    ['empty', /^Open or paste a schedule to check it\.$/],
  ];
  const page = await openPage(browser, dump('week_grid'));
  let generation = 10;
  for (const [name, said] of cases) {
    generation += 1;
    await emit(page, 'report', withGeneration(dump(name), generation));
    const findings = await page.textContent('#findings-body');
    assert.match(findings, said, name);
    assert.equal(await page.locator('#findings-body .good').count(), 0, name);
    assert.equal(await page.textContent('#findings-count'), '', name);
    assert.equal(await page.textContent('#read-body'), 'Nothing read yet.', name);
    // Save says why instead of saving "No problems found" over a file that was never read.
    assert.equal(await page.getAttribute('#save', 'aria-disabled'), 'true', name);
    // (Playwright counts an aria-disabled button as not enabled; a person can still press it.)
    await page.click('#save', { force: true });
    assert.equal(await page.textContent('#toast'), "There's no schedule to save yet: open or paste one first.");
    await page.keyboard.press('Control+s');
    assert.deepEqual(await calls(page, 'save'), [], name);
  }
  // A schedule read: Save is offered again, and the saved workbook says it keeps the file.
  await emit(page, 'report', withGeneration(dump('week_grid'), 99));
  assert.equal(await page.getAttribute('#save', 'aria-disabled'), 'false');
  assert.equal(await page.locator('#findings-body .unread').count(), 0);
  await setAnswer(page, 'save', { value: { name: 'Check.xlsx', format: 'xlsx' } });
  await page.click('#save');
  await idle(page);
  assert.match(await page.textContent('#toast'), /keeps a copy of your schedule file/);
  await expectClean(page, assert);
});

test('the paste dialog promises text messages only when a model reads them', async () => {
  const page = await openPage(browser, dump('week_grid'));
  await page.click('#paste');
  await idle(page);
  assert.equal(await page.textContent('#paste-hint'), 'Copy the cells in Excel, Google Sheets or Numbers, then paste them here.');
  await page.click('#paste-dialog [data-close]');
  await setAnswer(page, 'about', { value: { ...(await page.evaluate(() => window.__stub.answers.about.value)), model_name: 'Tiny' } });
  await page.click('#paste');
  await page.waitForFunction(() => document.getElementById('paste-hint').textContent.includes('text message'));
  await expectClean(page, assert);
});

test('a job with people and an open slot shows them and one more needed; "Nobody" only for nobody', async () => {
  const report = dump('open_slot');
  const page = await openPage(browser, report);
  const cells = await page.$$eval('#jobs-body tbody tr', (trs) => trs.map((tr) => [...tr.querySelectorAll('td')].map((td) => ({
    unstaffed: td.classList.contains('unstaffed'),
    lines: [...td.querySelectorAll('.item')].map((n) => n.textContent),
    needed: td.querySelector('.needed')?.textContent ?? null,
    text: td.textContent,
  }))));
  let open = 0;
  report.week.jobs.forEach((job, r) => job.cells.forEach((cell, c) => {
    const shown = cells[r][c];
    assert.equal(shown.unstaffed, cell.people.length === 0 && cell.unstaffed);
    if (shown.unstaffed) {
      assert.equal(shown.text, 'Unstaffed: Nobody');
      return;
    }
    // One name a line, so a name with a comma stays one person.
    assert.deepEqual(shown.lines, cell.people);
    assert.equal(shown.needed, cell.needed ? `Open slot: ${cell.needed} more needed` : null);
    if (cell.needed && cell.people.length > 0) open += 1;
  }));
  assert.ok(open > 0, 'the fixture has a job with a person and an open slot on one day');
  await expectClean(page, assert);
});

test('«Dave Sutter; TBD; TBD» needs two more, not one', async () => {
  const page = await openPage(browser, dump('open_slots'));
  assert.deepEqual(await texts(page, '#jobs-body .needed'), ['Open slot: 2 more needed', 'Open slot: 1 more needed']);
  await expectClean(page, assert);
});

test('a file that holds no schedule says what it lacks, and nothing was clear in it', async () => {
  const cases = [
    ['unread_cells', 'I found names and days in that file, but no job or status in any of their cells, so there is nothing to check.'],
    ['unread_rows', 'I found the headers of a schedule in that file, but no rows under them, so there is nothing to check.'],
  ];
  const page = await openPage(browser, dump('week'));
  let generation = 50;
  for (const [name, sentence] of cases) {
    await emit(page, 'report', withGeneration(dump(name), (generation += 1)));
    assert.equal(await page.textContent('#problem-banner'), sentence, name);
    assert.equal(await page.textContent('#questions-body'), 'No questions yet: nothing was read.', name);
  }
  // A schedule read with nothing to ask says so.
  const clear = { ...dump('week'), questions: [], generation: (generation += 1) };
  await emit(page, 'report', clear);
  assert.equal(await page.textContent('#questions-body'), 'Nothing to ask. Everything was clear.');
  await expectClean(page, assert);
});

test('dates of another year than today name their year, in the week and in the findings', async () => {
  const report = dump('other_year');
  const page = await openPage(browser, report);
  const headers = await texts(page, '#grid-body thead .date');
  assert.ok(headers.length > 0 && headers.every((h) => /^[A-Z][a-z]{2} \d{1,2}\/\d{1,2}\/2025$/.test(h)), JSON.stringify(headers));
  const findings = await texts(page, '#findings-body .finding p');
  assert.ok(findings.length > 0 && findings.every((f) => /\d{1,2}\/\d{1,2}\/2025\b/.test(f)), JSON.stringify(findings));
  await expectClean(page, assert);
});

test('an answered question is listed only under the answers', async () => {
  const report = dump('weekday_answered');
  assert.equal(report.answered.length, 1);
  const page = await openPage(browser, report);
  assert.equal(await page.locator('[data-question]').count(), 0);
  assert.equal(await page.textContent('#questions-count'), '(0)');
  await page.click('details.answered summary');
  assert.deepEqual(await texts(page, 'details.answered li b'), ['No']);
  // Open again once the answer is withdrawn.
  const asked = dump('weekday');
  await setAnswer(page, 'forget_answer', { value: withGeneration(asked, report.generation + 1) });
  await page.click(`[data-key="forget-${report.answered[0].subject}"]`);
  await idle(page);
  assert.equal(await page.locator(`[data-question="${report.answered[0].subject}"]`).count(), 1);
  await expectClean(page, assert);
});

test('the sheets offered put schedules first; a picked sheet with no schedule is said, not obeyed in silence', async () => {
  const sheets = dump('sheets');
  const page = await openPage(browser, sheets);
  const offered = await page.$eval('[data-key="sheet"]', (s) => [...s.options].map((o) => o.value));
  assert.deepEqual(offered.slice(0, 2).sort(), ['Sheet1', 'Sheet2']);
  const picked = withGeneration(dump('sheet_unreadable'), sheets.generation + 1);
  await emit(page, 'report', picked);
  assert.equal(await page.$eval('[data-key="sheet"]', (s) => s.value), picked.reading.sheet);
  const notes = await texts(page, '#read-body .notes li');
  assert.ok(notes.includes(`The sheet “Blank” holds no schedule I can read, so I'm checking “${picked.reading.sheet}”.`), JSON.stringify(notes));
  // The answer shown is the one in force, and no open question contradicts it.
  assert.equal(await page.locator('[data-question="pick_sheet"]').count(), 0);
  await page.click('details.answered summary');
  assert.deepEqual(await texts(page, 'details.answered li b'), [`Blank (not read: I'm checking ${picked.reading.sheet})`]);
  await expectClean(page, assert);
});

test('What I read says what each column or row holds, every week read, and the sheet read', async () => {
  const rowsOf = (page) => page.$$eval('table.columns tbody tr', (trs) => trs.map((tr) => [...tr.children].map((td) => td.textContent)));
  const page = await openPage(browser, dump('days_down'));
  assert.deepEqual(await rowsOf(page), [['Row 2, across the top', 'Person'], ['Mon 3/10 to Fri 3/14', 'Days']]);
  assert.equal(await page.textContent('table.columns thead th'), 'Row or column');
  await emit(page, 'report', withGeneration(dump('calendar'), 20));
  assert.deepEqual(await rowsOf(page), [['Sunday to Saturday', 'Days']]);
  assert.equal(await page.textContent('table.columns thead th'), 'Column');
  await emit(page, 'report', withGeneration(dump('two_tables'), 21));
  assert.deepEqual(await rowsOf(page), [
    ['Name', 'Person'], ['Mon 3/3 to Fri 3/7', 'Days'], ['Name', 'Person'], ['Mon 3/10 to Fri 3/14', 'Days'],
  ]);
  // A workbook of several sheets names the one read, also when nothing had to be asked.
  const sheets = dump('sheets');
  const unasked = { ...sheets, questions: [], generation: 22 };
  await emit(page, 'report', unasked);
  assert.equal(await page.$eval('[data-key="sheet"]', (s) => s.value), sheets.reading.sheet);
  // A workbook of one sheet names it too, with nothing to pick.
  await emit(page, 'report', withGeneration(dump('one_sheet'), 23));
  assert.equal(await page.locator('[data-key="sheet"]').count(), 0);
  assert.equal(await page.textContent('#read-body .row'), 'SheetMarch crew');
  await expectClean(page, assert);
});

test('a column choice that left nothing to read keeps its picker to take it back', async () => {
  const list = dump('week');
  const failed = {
    ...dump('empty'),
    name: list.name,
    generation: 30,
    reading: { ...dump('empty').reading, columns: [{ header: 'Name', role: 'Ignore' }], roles_editable: true },
    unsaved: true,
    savable: true,
  };
  const page = await openPage(browser, list);
  await emit(page, 'report', failed);
  assert.match(await page.textContent('#read-body .unread'), /column choices below/);
  assert.equal(await page.$eval('[data-key="role-Name"]', (s) => s.value), 'Ignore');
  // The file and the choice are there: the check saves.
  assert.equal(await page.getAttribute('#save', 'aria-disabled'), 'false');
  await setAnswer(page, 'save', { value: null });
  await page.click('#save');
  await idle(page);
  assert.deepEqual((await calls(page, 'save')).map((c) => c.args), [{ generation: 30 }]);
  await setAnswer(page, 'set_role', { value: withGeneration(list, 31) });
  await page.selectOption('[data-key="role-Name"]', 'Person');
  assert.deepEqual((await calls(page, 'set_role')).map((c) => c.args), [{ header: 'Name', role: 'Person', generation: 30 }]);
  await idle(page);
  assert.equal(await page.locator('#read-body .unread').count(), 0);
  // A failed read with no choice of the user's still says only that nothing was read.
  await emit(page, 'report', withGeneration(dump('empty'), 40));
  assert.equal(await page.textContent('#read-body'), 'Nothing read yet.');
  await expectClean(page, assert);
});
