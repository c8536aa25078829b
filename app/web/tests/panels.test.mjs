// The panels as rendered from real report objects: schedule texts shown as text, empty states, the
// week grid's marks, chips and undo, questions and answers, what was read with its pickers, the
// working days and presets, and the focus kept across renders.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  calls, dump, emit, expectClean, openPage, release, useBrowser, setAnswer, withGeneration,
} from './harness.mjs';

// A time zone west of Greenwich: day labels must not slip to the day before.
const browser = useBrowser({ timezoneId: 'America/Los_Angeles' });

const texts = (page, selector) => page.$$eval(selector, (nodes) => nodes.map((n) => n.textContent));

// Sends the command's answer back as the next generation of the same report, as a refresh would.
async function answerWithNext(page, command, report, generation) {
  await setAnswer(page, command, { value: withGeneration(report, generation) });
}

test('texts from the schedule are shown as text and nothing in them runs', async () => {
  const report = dump('markup');
  const page = await openPage(browser, report);
  assert.equal(await page.evaluate(() => window.__ran), undefined);
  assert.equal(await page.locator('img').count(), 0);
  assert.equal(await page.locator('main script, main i').count(), 0);
  // No element came from the schedule: every <b> is the page's own.
  const bolds = await texts(page, 'main b');
  assert.ok(bolds.every((t) => !t.includes('Ben')), JSON.stringify(bolds));
  const names = await page.$$eval('[data-person-row]', (rows) => rows.map((r) => r.getAttribute('data-person-row')));
  assert.deepEqual(names, report.week.people.map((p) => p.name));
  const heads = await texts(page, '#grid-body tbody th');
  assert.deepEqual(heads, report.week.people.map((p) => p.name));
  assert.ok(heads.some((t) => t.includes('<img src=x onerror=')));
  assert.deepEqual(await texts(page, '#jobs-body tbody th'), report.week.jobs.map((j) => j.name));
  assert.deepEqual(await texts(page, '[data-flag] p'), report.flags.map((f) => f.message));
  const columns = await texts(page, 'table.columns tbody td:first-child');
  assert.ok(columns.includes('Job &amp; site'), JSON.stringify(columns));
  assert.ok(columns.includes('Notes <b>here'), JSON.stringify(columns));
  const chips = await page.$$eval('.chip', (nodes) => nodes.map((n) => n.firstChild.textContent));
  assert.ok(chips.length > 0 && chips.every((t) => t.includes('<b>')), JSON.stringify(chips));
  // Keys built from schedule texts still find their element again.
  await page.focus('.chip .undo');
  await emit(page, 'report', withGeneration(report, report.generation + 1));
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-key')),
    `chip-${report.chips[0].text}`);
  await expectClean(page, assert);
});

test('a failed read shows the empty states and the banner', async () => {
  const report = dump('empty');
  const page = await openPage(browser, report);
  assert.equal(await page.isVisible('#problem-banner'), true);
  assert.equal(await page.textContent('#problem-banner'), report.error);
  assert.equal(await page.textContent('#grid-body'), 'Nothing to show yet.');
  assert.equal(await page.textContent('#jobs-body'), 'No jobs found.');
  assert.equal(await page.textContent('#findings-count'), '');
  assert.equal(await page.textContent('#findings-body'), 'Open or paste a schedule to check it.');
  assert.equal(await page.textContent('#questions-count'), '(0)');
  // Nothing was read, so nothing can have been clear.
  assert.equal(await page.textContent('#questions-body'), 'No questions yet: nothing was read.');
  assert.equal(await page.textContent('#read-body'), 'Nothing read yet.');
  assert.equal(await page.isHidden('#table-toggle'), true);
  // The next report without an error hides the banner again.
  await emit(page, 'report', withGeneration(dump('week_grid'), report.generation + 1));
  assert.equal(await page.isHidden('#problem-banner'), true);
  await expectClean(page, assert);
});

test('the week grid marks cells, the jobs table marks unstaffed days', async () => {
  const report = dump('week_grid');
  const page = await openPage(browser, report);
  const rows = await page.$$eval('#grid-body tbody tr', (trs) => trs.map((tr) => [...tr.querySelectorAll('td')].map((td) => ({
    classes: td.className,
    text: td.textContent,
    lines: [...td.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE || n.classList.contains('item')).map((n) => n.textContent),
    dash: td.querySelector('.nothing[aria-hidden="true"]') !== null,
  }))));
  report.week.people.forEach((person, r) => person.cells.forEach((cell, c) => {
    const shown = rows[r][c];
    assert.equal(shown.classes.split(' ').includes('red'), cell.mark === 'red');
    assert.equal(shown.classes.split(' ').includes('amber'), cell.mark === 'amber');
    assert.deepEqual(shown.lines, cell.items);
    if (cell.mark === 'red') assert.ok(shown.text.startsWith('Problem: '));
    if (cell.mark === 'amber') assert.ok(shown.text.startsWith('Not booked: '));
    assert.equal(shown.dash, cell.mark === 'amber' && cell.items.length === 0);
  }));
  assert.ok(rows.flat().some((cell) => cell.dash), 'the fixture has an empty amber cell');
  assert.ok(rows.flat().some((cell) => cell.lines.length > 1 && cell.classes.includes('red')), 'and a red cell of two items');
  // A date of another year than today's names its year.
  const dates = await texts(page, '#grid-body thead .date');
  const thisYear = await page.evaluate(() => new Date().getFullYear());
  assert.deepEqual(dates, report.week.dates.map((iso) => {
    const d = new Date(`${iso}T12:00:00Z`);
    const label = `${['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'][d.getUTCDay()]} ${d.getUTCMonth() + 1}/${d.getUTCDate()}`;
    return d.getUTCFullYear() === thisYear ? label : `${label}/${d.getUTCFullYear()}`;
  }));

  const jobs = withGeneration(dump('jobs'), report.generation + 1);
  await emit(page, 'report', jobs);
  const jobCells = await page.$$eval('#jobs-body tbody tr', (trs) => trs.map((tr) => [...tr.querySelectorAll('td')].map((td) => [
    td.classList.contains('unstaffed'),
    td.classList.contains('unstaffed') ? td.textContent : [...td.querySelectorAll('.item')].map((n) => n.textContent),
  ])));
  let unstaffed = 0;
  jobs.week.jobs.forEach((job, r) => job.cells.forEach((cell, c) => {
    unstaffed += cell.unstaffed ? 1 : 0;
    assert.deepEqual(jobCells[r][c], cell.unstaffed ? [true, 'Unstaffed: Nobody'] : [false, cell.people]);
  }));
  assert.ok(unstaffed > 0, 'the fixture has a job with nobody on it');
  await expectClean(page, assert);
});

test('person kinds show their suffix; notes that are not problems fold under the findings', async () => {
  const report = dump('subs');
  const page = await openPage(browser, report);
  const heads = await page.$$eval('#grid-body tbody th', (ths) => ths.map((th) => [th.firstChild.textContent, th.querySelector('.kind')?.textContent ?? null]));
  assert.deepEqual(heads, report.week.people.map((p) => [p.name, { employee: null, placeholder: ' (role)', subcontractor: ' (sub)' }[p.kind]]));
  assert.ok(report.week.people.some((p) => p.kind === 'placeholder') && report.week.people.some((p) => p.kind === 'subcontractor'));
  assert.ok(report.info.length > 0);
  const info = page.locator('#findings-body details.info');
  assert.equal(await info.getAttribute('open'), null);
  assert.equal(await info.locator('summary').textContent(), `Also noticed (${report.info.length}), not problems`);
  assert.deepEqual(await info.locator('li').evaluateAll((lis) => lis.map((li) => [li.querySelector('b').textContent, li.textContent])),
    report.info.map((n) => [n.label, `${n.label}: ${n.message}`]));
  if (report.flags.length === 0) {
    assert.equal(await page.textContent('#findings-body .good'), 'No problems found. Nobody is double-booked, booked while off, idle or missing.');
  }
  // Days that are not working days grey their column, header and cells alike.
  const noWeekend = { ...report, generation: report.generation + 1, week: { ...report.week, working: report.week.working.map((w, i) => i !== 0 && w) } };
  await emit(page, 'report', noWeekend);
  assert.deepEqual(await page.$$eval('#grid-body thead th', (ths) => ths.map((th) => th.classList.contains('nonworking'))),
    [false, ...noWeekend.week.working.map((w) => !w)]);
  assert.ok(await page.$$eval('#grid-body tbody tr td:nth-of-type(1)', (tds) => tds.every((td) => td.classList.contains('nonworking'))));
  await expectClean(page, assert);
});

test('a chip under its finding undoes its own merge; chips no finding uses stand under What I read', async () => {
  const report = dump('week_grid');
  const page = await openPage(browser, report);
  const chip = report.chips[0];
  const flagged = report.flags.filter((f) => f.chips.includes(chip.index)).length;
  assert.ok(flagged > 0);
  assert.equal(await page.locator('#findings-body .chip').count(), flagged);
  assert.equal(await page.locator('#read-body .chip').count(), 0);
  const undo = page.locator('#findings-body .chip .undo').first();
  assert.equal(await undo.getAttribute('aria-label'), `Undo: ${chip.text}`);
  assert.equal(await undo.getAttribute('title'), `Why: ${chip.reason}. Undo if they're not the same.`);
  // The match is named by its subject on the report shown; its Undo, wherever the chip shows, stays
  // disabled while the undo runs, so a second click sends nothing.
  await setAnswer(page, 'undo_chip', { hold: true });
  await undo.click();
  assert.deepEqual((await calls(page, 'undo_chip')).map((c) => c.args), [{ subject: chip.subject, generation: report.generation }]);
  assert.ok(await page.$$eval(`#findings-body .chip .undo`, (b, s) => b.filter((x) => x.dataset.undo === s).every((x) => x.disabled), chip.subject));
  await undo.click({ force: true });
  await emit(page, 'report', withGeneration(report, report.generation + 1));
  assert.equal(await page.locator('#findings-body .chip .undo').first().isDisabled(), true, 'still disabled after a re-render');
  assert.equal((await calls(page, 'undo_chip')).length, 1);
  await release(page, 'undo_chip', { error: 'That match is gone.' });
  await page.waitForFunction(() => !document.body.hasAttribute('data-busy'));
  assert.equal(await page.locator('#findings-body .chip .undo').first().isDisabled(), false, 'enabled again once answered');
  // With no finding resting on it, the same chip moves under What I read.
  const spellings = withGeneration(dump('jobs'), report.generation + 2);
  await emit(page, 'report', spellings);
  const used = new Set(spellings.flags.flatMap((f) => f.chips));
  const loose = spellings.chips.filter((c) => !used.has(c.index)).map((c) => c.text);
  assert.ok(loose.length > 0 && used.size > 0, 'the fixture has chips with and without a finding');
  assert.deepEqual(await texts(page, '#read-body h3'), ['Names and jobs I matched']);
  assert.deepEqual(await page.$$eval('#read-body .chip', (c) => c.map((x) => x.firstChild.textContent)), loose);
  assert.equal(await page.locator('#findings-body .chip').count(), spellings.flags.reduce((n, f) => n + f.chips.filter((i) => spellings.chips[i]).length, 0));
  await expectClean(page, assert);
});

test('questions offer their options and send the answer; the current choice is worded by kind', async () => {
  const chris = dump('chris');
  const page = await openPage(browser, chris);
  assert.equal(await page.textContent('#questions-count'), `(${chris.questions.length})`);
  const first = chris.questions[0];
  const box = page.locator(`[data-question="${first.subject}"]`);
  assert.equal(await box.getAttribute('aria-label'), first.text);
  assert.equal(await box.locator('.current').textContent(), "For now I'm keeping them apart.");
  assert.deepEqual(await box.locator('.answers button').evaluateAll((b) => b.map((x) => [x.textContent, x.className])),
    first.options.map((o) => [o, '']), 'no option looks chosen before one is');
  await answerWithNext(page, 'answer', chris, chris.generation + 1);
  await box.locator('.answers button', { hasText: 'No' }).click();
  assert.deepEqual((await calls(page, 'answer')).map((c) => c.args),
    [{ subject: first.subject, option: 'No', generation: chris.generation }]);

  const lines = [];
  for (const name of ['close_call', 'weekday', 'sheets']) {
    const report = dump(name);
    await emit(page, 'report', withGeneration(report, 100 + lines.length));
    lines.push(...await texts(page, '.question .current'));
    for (const q of report.questions) {
      if (q.question.type === 'weekday_mismatch') assert.ok(lines.includes("For now I'm using the date."));
      if (typeof q.current === 'string' && q.current !== '') assert.ok(lines.includes(`For now I'm using: ${q.current}.`));
    }
  }
  await expectClean(page, assert);
});

test('given answers are listed folded, with Change or Put back', async (t) => {
  const report = dump('answered');
  if (report.answered.length === 0) return t.skip('the answered fixture lists no answers');
  const page = await openPage(browser, report);
  const section = page.locator('details.answered');
  assert.equal(await section.getAttribute('open'), null);
  assert.equal(await section.locator('summary').textContent(), `Your answers (${report.answered.length})`);
  await section.locator('summary').click();
  await emit(page, 'report', withGeneration(report, report.generation + 1));
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-key')), 'fold-answered');
  const items = await section.locator('li').evaluateAll((lis) => lis.map((li) => li.textContent));
  assert.deepEqual(items, report.answered.map((a) => `${a.text} ${a.undid_chip ? 'Undone.' : a.answer} ${a.undid_chip ? 'Put back' : 'Change'}`));
  const given = report.answered[0];
  await answerWithNext(page, 'forget_answer', report, report.generation + 2);
  await page.click(`[data-key="forget-${given.subject}"]`);
  assert.deepEqual((await calls(page, 'forget_answer')).map((c) => c.args),
    [{ subject: given.subject, generation: report.generation + 1 }]);
  await page.waitForFunction(() => !document.body.hasAttribute('data-busy'));
  // The list stays open across the re-render, and the focus stays on the same button.
  assert.equal(await section.getAttribute('open'), '');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-key')), `forget-${given.subject}`);
  await expectClean(page, assert);
});

test('What I read offers the sheet, the layout and the column roles', async () => {
  const sheets = dump('sheets');
  const page = await openPage(browser, sheets);
  assert.ok(sheets.reading.sheets.length > 1);
  assert.deepEqual(await page.$eval('[data-key="sheet"]', (s) => [s.getAttribute('aria-label'), s.value, [...s.options].map((o) => o.value)]),
    ['Sheet', sheets.reading.sheet, sheets.reading.sheets]);
  const other = sheets.reading.sheets.find((s) => s !== sheets.reading.sheet);
  await answerWithNext(page, 'set_sheet', sheets, sheets.generation + 1);
  await page.selectOption('[data-key="sheet"]', other);
  assert.deepEqual((await calls(page, 'set_sheet')).map((c) => c.args), [{ sheet: other, generation: sheets.generation }]);

  const close = withGeneration(dump('close_call'), 50);
  await emit(page, 'report', close);
  assert.equal(await page.locator('[data-key="sheet"]').count(), 0);
  const offered = close.reading.layout_options;
  assert.ok(offered.length > 1);
  assert.deepEqual(await page.$eval('[data-key="layout"]', (s) => [s.value, [...s.options].map((o) => o.value)]),
    [close.reading.layout, offered]);
  await answerWithNext(page, 'set_layout', close, 51);
  const otherLayout = offered.find((l) => l !== close.reading.layout);
  await page.selectOption('[data-key="layout"]', otherLayout);
  assert.deepEqual((await calls(page, 'set_layout')).map((c) => c.args), [{ layout: otherLayout, generation: 50 }]);

  // Fixed roles: a run of day columns is one row; one layout is plain text.
  const grid = withGeneration(dump('person_by_day'), 60);
  await emit(page, 'report', grid);
  const dayColumns = grid.reading.columns.filter((c) => /^(Day|Date)\b/.test(c.role));
  assert.ok(dayColumns.length > 1);
  const rows = await page.$$eval('table.columns tbody tr', (trs) => trs.map((tr) => [...tr.children].map((td) => td.textContent)));
  assert.ok(rows.some(([h, r]) => r === 'Days' && h === `${dayColumns[0].header} to ${dayColumns[dayColumns.length - 1].header}`), JSON.stringify(rows));
  assert.equal(rows.length, grid.reading.columns.length - dayColumns.length + 1);
  assert.equal(await page.textContent('#read-body .row .value'), grid.reading.layout);

  // Editable roles: one picker per column, over all the roles.
  const list = withGeneration(dump('week'), 70);
  await emit(page, 'report', list);
  assert.equal(list.reading.roles_editable, true);
  const pickers = await page.$$eval('table.columns select', (s) => s.map((x) => [x.getAttribute('aria-label'), x.value, x.options.length]));
  assert.deepEqual(pickers, list.reading.columns.map((c) => [`What "${c.header}" holds`, c.role, list.reading.roles.length]));
  await answerWithNext(page, 'set_role', list, 71);
  const column = list.reading.columns[0];
  const role = list.reading.roles.find((r) => r !== column.role);
  await page.focus(`[data-key="role-${column.header}"]`);
  await page.selectOption(`[data-key="role-${column.header}"]`, role);
  assert.deepEqual((await calls(page, 'set_role')).map((c) => c.args), [{ header: column.header, role, generation: 70 }]);
  await page.waitForFunction(() => !document.body.hasAttribute('data-busy'));
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-key')), `role-${column.header}`);
  await expectClean(page, assert);
});

test('day buttons flip one day, presets send their days, day-off buttons toggle a date', async () => {
  const report = dump('week_grid');
  const page = await openPage(browser, report);
  assert.deepEqual(await texts(page, '#workdays button'), ['M', 'T', 'W', 'Th', 'F', 'Sa', 'Su', 'Mon–Fri', 'Mon–Sat', 'All 7']);
  assert.equal(await page.textContent('#workdays-label'), 'Working days');
  const pressed = await page.$$eval('#workdays button', (b) => b.map((x) => x.getAttribute('aria-pressed')));
  const all = report.workdays.every(Boolean);
  assert.deepEqual(pressed.slice(0, 7), report.workdays.map(String));
  assert.equal(pressed[9], String(all));
  const tuesday = page.locator('[data-key="day-1"]');
  assert.equal(await tuesday.getAttribute('aria-label'), `Tuesday: ${report.workdays[1] ? 'working day' : 'day off'}`);
  assert.equal(await tuesday.getAttribute('title'), `Tuesday: click to make it ${report.workdays[1] ? 'a day off' : 'a working day'}`);

  const weekdaysOnly = { ...report, generation: report.generation + 1, workdays: [true, true, true, true, true, false, false] };
  await setAnswer(page, 'set_workdays', { value: weekdaysOnly });
  await tuesday.focus();
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('[data-key="preset-Mon–Fri"]').getAttribute('aria-pressed') === 'true');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-key')), 'day-1', 'focus comes back');
  // The pressed preset sends its days again.
  await page.click('[data-key="preset-Mon–Fri"]');
  await page.click('[data-key="day-6"]');
  await page.click('[data-key="preset-All 7"]');
  await page.waitForFunction(() => !document.body.hasAttribute('data-busy'));
  assert.deepEqual((await calls(page, 'set_workdays')).map((c) => c.args.days), [
    report.workdays.map((w, i) => (i === 1 ? !w : w)),
    [true, true, true, true, true, false, false],
    [true, true, true, true, true, false, true],
    [true, true, true, true, true, true, true],
  ]);
  assert.deepEqual(await page.$$eval('.day', (b) => b.map((x) => x.getAttribute('aria-pressed'))),
    weekdaysOnly.workdays.map(String));

  const date = report.week.dates[0];
  const off = { ...weekdaysOnly, generation: weekdaysOnly.generation + 1, days_off: [date] };
  await setAnswer(page, 'toggle_day_off', { value: off });
  await page.click(`[data-key="off-${date}"]`);
  await page.waitForFunction((d) => document.querySelector(`[data-key="off-${d}"]`).getAttribute('aria-pressed') === 'true', date);
  assert.deepEqual((await calls(page, 'toggle_day_off')).map((c) => c.args), [{ date, generation: weekdaysOnly.generation }]);
  const button = page.locator(`[data-key="off-${date}"]`);
  assert.equal(await button.textContent(), 'Day off ✓');
  assert.equal(await button.getAttribute('title'), 'Marked a day off for everyone. Click to make it a working day again.');
  assert.equal(await page.textContent(`[data-key="off-${report.week.dates[1]}"]`), 'Day off?');
  await expectClean(page, assert);
});

test('two quick day clicks before the first answers keep both days', async () => {
  const report = dump('week_grid');
  const page = await openPage(browser, report);
  await setAnswer(page, 'set_workdays', { hold: true });
  await page.click('[data-key="day-0"]');
  await page.click('[data-key="day-1"]');
  const flipped = (days, ...which) => days.map((w, i) => (which.includes(i) ? !w : w));
  assert.deepEqual((await calls(page, 'set_workdays')).map((c) => c.args), [
    { days: flipped(report.workdays, 0), generation: report.generation },
    { days: flipped(report.workdays, 0, 1), generation: report.generation },
  ]);
  await release(page, 'set_workdays', { value: { ...report, generation: report.generation + 1, workdays: flipped(report.workdays, 0) } });
  await release(page, 'set_workdays', { value: { ...report, generation: report.generation + 2, workdays: flipped(report.workdays, 0, 1) } });
  await page.waitForFunction(() => !document.body.hasAttribute('data-busy'));
  // Once answered, a click flips a day of the report shown again.
  await setAnswer(page, 'set_workdays', { value: report });
  await page.click('[data-key="day-2"]');
  assert.deepEqual((await calls(page, 'set_workdays')).at(-1).args.days, flipped(report.workdays, 0, 1, 2));
  await expectClean(page, assert);
});

test('focus falls back to the section, then to its heading, when its element is gone', async () => {
  const report = dump('week_grid');
  const page = await openPage(browser, report);
  await page.focus('#findings-body .chip .undo');
  // The chip is gone in the next report: the first control of the findings panel takes the focus.
  const noChips = { ...report, generation: report.generation + 1, chips: [], flags: report.flags.map((f) => ({ ...f, chips: [] })) };
  await emit(page, 'report', noChips);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'findings-h');
  // A key in a section that still has controls lands on its first control.
  await page.focus(`[data-key="off-${report.week.dates[0]}"]`);
  const shorter = { ...noChips, generation: noChips.generation + 1, week: { ...noChips.week, dates: noChips.week.dates.slice(1), working: noChips.week.working.slice(1), people: noChips.week.people.map((p) => ({ ...p, cells: p.cells.slice(1) })), jobs: noChips.week.jobs.map((j) => ({ ...j, cells: j.cells.slice(1) })) } };
  await emit(page, 'report', shorter);
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-key')), `off-${report.week.dates[1]}`);
  // A toolbar key that is gone, outside any section, falls back to the findings heading.
  await page.focus('[data-key="day-3"]');
  await page.evaluate(() => document.querySelector('[data-key="day-3"]').setAttribute('data-key', 'day-gone'));
  await page.evaluate(() => document.activeElement.setAttribute('data-key', 'nowhere'));
  await emit(page, 'report', { ...shorter, generation: shorter.generation + 1 });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'findings-h');
  await expectClean(page, assert);
});

test('an answered weekday question leaves the open questions and is listed among the answers', async () => {
  const subject = dump('weekday').questions.find((q) => q.question.type === 'weekday_mismatch').subject;
  const report = dump('weekday_answered');
  const page = await openPage(browser, report);
  assert.equal(await page.locator(`[data-question="${subject}"]`).count(), 0);
  assert.deepEqual(report.answered.map((a) => a.subject), [subject]);
  const section = page.locator('details.answered');
  await section.locator('summary').click();
  assert.deepEqual(await section.locator('li').evaluateAll((lis) => lis.map((li) => li.textContent)),
    [`${report.answered[0].text} No Change`]);
  await expectClean(page, assert);
});
