// The user's actions and the page's start: open, paste, save and their shortcuts, toasts and their
// times, About and diagnostics, the events, the self-test counts, page errors, and the policy the
// page runs under.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  calls, dump, emit, expectClean, openEditor, openPage, useBrowser, release, setAnswer, withGeneration,
} from './harness.mjs';

const browser = useBrowser();

const commandsSent = async (page) => (await calls(page)).map((c) => c.command);
// Where a test keeps a screenshot of what it shows (the look tests' folder).
function screenshotPath(name) {
  const folder = process.env.CREWLARK_PAGE_SCREENSHOTS ?? path.join(process.cwd(), 'screenshots');
  fs.mkdirSync(folder, { recursive: true });
  return path.join(folder, name);
}
const idle = (page) => page.waitForFunction(() => !document.body.hasAttribute('data-busy'));

// Fires the page-wide paste event with `text` on the element `selector` points at.
function pasteOn(page, selector, text) {
  return page.evaluate(([sel, t]) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    const event = new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true });
    document.querySelector(sel).dispatchEvent(event);
    return event.defaultPrevented;
  }, [selector, text]);
}

test('start asks the mode, then starts with the local date, and titles the page', async () => {
  const page = await openPage(browser, dump('week_grid'), { clock: true, clockTime: new Date('2026-03-05T23:30:00') });
  assert.deepEqual(await calls(page), [
    { command: 'app_mode', args: {} },
    { command: 'start', args: { todayIso: '2026-03-05' } },
  ]);
  assert.equal(await page.title(), 'Crewlark');
  assert.equal(await page.textContent('#brand-from'), 'a free tool from Quillfen');
  assert.equal(await page.textContent('#smart-status'), dump('week_grid').status_line);
  await expectClean(page, assert);
});

test('in self-test mode the page sends the counts it rendered', async () => {
  const example = dump('example');
  const page = await openPage(browser, example, { selfTest: true, answers: { table: { value: { rows: [], why: null } } } });
  await page.waitForFunction(() => window.__stub.calls.some((c) => c.command === 'self_test_done'));
  const [done] = await calls(page, 'self_test_done');
  assert.deepEqual(done.args.rendered, {
    flags: example.flags.length, questions: example.questions.length, people: example.week.people.length,
  });
  assert.ok(example.flags.length > 0 && example.week.people.length > 0);
  await expectClean(page, assert);
});

test('opening a file: the button and Ctrl or Cmd with O, in any case; a cancel changes nothing', async () => {
  const grid = dump('week_grid');
  const page = await openPage(browser, dump('example'), { answers: { table: { value: { rows: [['a']], why: null } } } });
  await openEditor(page);
  await page.waitForSelector('table.edit');
  await setAnswer(page, 'open_file', { value: null });
  await page.click('#open');
  await idle(page);
  assert.equal(await page.isHidden('#toast'), true);
  assert.equal(await page.textContent('#source-name'), 'Example week');
  await setAnswer(page, 'open_file', { value: withGeneration(grid, 20) });
  await page.keyboard.press('Control+Shift+O');
  await idle(page);
  assert.equal(await page.textContent('#source-name'), grid.name);
  assert.equal(await page.locator('#table-body').innerHTML(), '', 'a new schedule closes the editor');
  await page.keyboard.press('Meta+o');
  await idle(page);
  assert.equal((await calls(page, 'open_file')).length, 3);
  await expectClean(page, assert);
});

test('pasting: anywhere on the page checks the text; in a field it only fills the field; blank does nothing', async () => {
  const page = await openPage(browser, dump('week_grid'));
  await setAnswer(page, 'paste', { value: withGeneration(dump('week'), 9) });
  assert.equal(await pasteOn(page, '#findings-body', '   \n\t '), false);
  assert.equal(await pasteOn(page, '#findings-body', 'Ana\tMon\tOak St'), true);
  await idle(page);
  assert.deepEqual((await calls(page, 'paste')).map((c) => c.args), [{ text: 'Ana\tMon\tOak St' }]);
  assert.equal(await page.textContent('#source-name'), dump('week').name);
  // Into the role picker and the dialog's text area the paste goes as usual.
  assert.equal(await pasteOn(page, 'table.columns select', 'Ben'), false);
  await page.click('#paste');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'paste-text');
  assert.equal(await pasteOn(page, '#paste-text', 'Ben'), false);
  assert.equal((await calls(page, 'paste')).length, 1);
  // The dialog sends what it holds, unless that is blank.
  await page.fill('#paste-text', 'Cal\tTue\tElm St');
  await page.click('#paste-go');
  assert.equal(await page.isVisible('#paste-dialog'), false);
  await page.click('#paste');
  assert.equal(await page.inputValue('#paste-text'), '', 'the dialog opens empty');
  // A blank box is not sent: the dialog stays and says there is nothing to check.
  await page.fill('#paste-text', '  ');
  await page.click('#paste-go');
  assert.equal(await page.isVisible('#paste-dialog'), true);
  assert.equal(await page.textContent('#paste-problem'), "There's nothing to check yet: paste the cells of your schedule in the box first.");
  assert.equal(await page.evaluate(() => document.activeElement.id), 'paste-text');
  await page.fill('#paste-text', 'x');
  assert.equal(await page.isHidden('#paste-problem'), true, 'typing clears the problem');
  await page.click('#paste-dialog [data-close]');
  assert.equal(await page.isVisible('#paste-dialog'), false);
  await idle(page);
  assert.deepEqual((await calls(page, 'paste')).map((c) => c.args.text), ['Ana\tMon\tOak St', 'Cal\tTue\tElm St']);
  await expectClean(page, assert);
});

test('a paste of many rows into the paste box is checked at once, not laid out in the box', async () => {
  const page = await openPage(browser, dump('week_grid'), { answers: { paste: { value: dump('week') } } });
  await page.click('#paste');
  await page.waitForSelector('#paste-dialog[open]');
  const rows = Array.from({ length: 4000 }, (_, i) => `3/${10 + (i % 5)}/2025\tWorker ${i}\tJob ${i % 40}`).join('\n');
  await page.fill('#paste-text', 'Date\tName\tJob\n');
  await page.$eval('#paste-text', (box, text) => {
    box.setSelectionRange(box.value.length, box.value.length);
    const data = new DataTransfer();
    data.setData('text/plain', text);
    box.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, rows);
  await page.waitForFunction(() => window.__stub.calls.some((c) => c.command === 'paste'));
  assert.deepEqual((await calls(page, 'paste')).map((c) => c.args.text), [`Date\tName\tJob\n${rows}`]);
  assert.equal(await page.evaluate(() => document.getElementById('paste-dialog').open), false);
  assert.equal(await page.inputValue('#paste-text'), '');
  // A few rows go into the box as usual, for the user to look at before checking.
  await page.click('#paste');
  await page.$eval('#paste-text', (box) => {
    const data = new DataTransfer();
    data.setData('text/plain', 'Date\tName\tJob');
    box.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  });
  assert.equal(await page.evaluate(() => document.getElementById('paste-dialog').open), true);
  assert.equal((await calls(page, 'paste')).length, 1);
  await expectClean(page, assert);
});

test('saving tells what was saved; a failed save says so; Ctrl or Cmd with S saves', async () => {
  const page = await openPage(browser, dump('week_grid'));
  const cases = [
    [{ value: { name: 'Week findings.csv', format: 'csv' } }, 'Saved the findings as Week findings.csv.', false],
    [{ value: { name: 'Schedule check.xlsx', format: 'xlsx' } }, 'Saved Schedule check.xlsx. It keeps a copy of your schedule file, so that it opens here again where you left off.', false],
    [{ error: 'The disk is full.' }, "Couldn't save: The disk is full.", true],
  ];
  for (const [answer, toast, problem] of cases) {
    await setAnswer(page, 'save', answer);
    await page.click('#save');
    await idle(page);
    assert.equal(await page.textContent('#toast'), toast);
    assert.equal(await page.evaluate(() => document.getElementById('toast').classList.contains('problem')), problem);
  }
  await setAnswer(page, 'save', { value: null });
  await page.evaluate(() => { document.getElementById('toast').hidden = true; });
  await page.keyboard.press('Control+s');
  await idle(page);
  assert.equal(await page.isHidden('#toast'), true, 'a cancelled save says nothing');
  // Each save names the report it was pressed on.
  assert.deepEqual((await calls(page, 'save')).map((c) => c.args), Array(4).fill({ generation: dump('week_grid').generation }));
  await expectClean(page, assert);
});

test('toasts: a problem stays 9 s, a note 5 s, and a new toast replaces the old with its own time', async () => {
  const grid = dump('week_grid');
  const page = await openPage(browser, grid, { clock: true });
  await setAnswer(page, 'undo_chip', { error: 'That match is gone.' });
  await page.click('.chip .undo');
  await idle(page);
  assert.equal(await page.textContent('#toast'), 'That match is gone.');
  assert.equal(await page.getAttribute('#toast', 'class'), 'toast problem');
  await page.clock.runFor(6000);
  await emit(page, 'problem', 'I couldn\'t open that file.');
  assert.equal(await page.textContent('#toast'), 'I couldn\'t open that file.');
  await page.clock.runFor(8999);
  assert.equal(await page.isVisible('#toast'), true, 'the second problem keeps its own 9 s');
  await page.clock.runFor(1);
  assert.equal(await page.isHidden('#toast'), true);
  // A failed command leaves the report shown as it was.
  assert.equal(await page.locator('[data-flag]').count(), grid.flags.length);
  await setAnswer(page, 'save', { value: { name: 'a.xlsx', format: 'xlsx' } });
  await page.click('#save');
  await idle(page);
  assert.equal(await page.getAttribute('#toast', 'class'), 'toast');
  await page.clock.runFor(4999);
  assert.equal(await page.isVisible('#toast'), true);
  await page.clock.runFor(1);
  assert.equal(await page.isHidden('#toast'), true);
  await expectClean(page, assert);
});

test('About shows the version, the privacy line and the licences; diagnostics show and save', async () => {
  const page = await openPage(browser, dump('week_grid'));
  await page.click('#about');
  await page.waitForSelector('#about-dialog[open]');
  // Every node, text ones too: an item left out must not turn up as a stray text such as "null".
  const about = await page.$eval('#about-body', (body) => [...body.childNodes].map((n) => [n.nodeName, n.className ?? '', n.textContent]));
  assert.deepEqual(about.map(([tag]) => tag), ['P', 'P', 'P', 'H3', 'P', 'H3', 'P', 'UL', 'P']);
  assert.doesNotMatch(await page.textContent('#about-dialog'), /null|undefined/);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Close', 'About opens on its safe button');
  assert.equal(about[0][2], 'Crewlark 0.1.0, a free tool from Quillfen.');
  assert.deepEqual(about[2], ['P', 'privacy', 'Nothing leaves this computer. The app has no internet code at all. To check, turn Wi-Fi off: everything still works.']);
  assert.equal(about[3][2], 'Unsure names and sites');
  assert.match(about[4][2], /^Names and sites I'm unsure of come to you/);
  // The components the program is built from, and where their texts are; no model, no llama.cpp.
  const licences = await page.$$eval('#about-body li', (lis) => lis.map((li) => li.textContent));
  assert.deepEqual(licences, ['ICU: Unicode License (ICU)', 'PCRE2: BSD-3-Clause with the PCRE2 exception',
    'WebKitGTK: LGPL-2.1 and BSD-2-Clause']);
  assert.equal(about[8][2], 'Their full license texts are in the folder /opt/crewlark/licenses.');

  const text = 'Crewlark diagnostics\n\n<b>Person 1</b> & Site 2';
  await setAnswer(page, 'diagnostics', { value: text });
  await setAnswer(page, 'save_diagnostics', { queue: [{ value: null }, { error: 'That folder no longer exists.' }, { value: 'crewlark-diagnostics.txt' }] });
  await page.click('#diag-button');
  await page.waitForSelector('#diag-dialog[open]');
  assert.equal(await page.isVisible('#about-dialog'), false);
  assert.equal(await page.textContent('#diag-text'), text);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Cancel');
  await page.click('#diag-save');
  await page.waitForFunction(() => window.__stub.calls.filter((c) => c.command === 'save_diagnostics').length === 1);
  assert.equal(await page.isVisible('#diag-dialog'), true, 'a cancel keeps the dialog open');
  await page.click('#diag-save');
  await page.waitForFunction(() => document.getElementById('toast').textContent !== '');
  assert.equal(await page.textContent('#toast'), "Couldn't save: That folder no longer exists.");
  await page.click('#diag-save');
  await page.waitForFunction(() => !document.getElementById('diag-dialog').open);
  assert.equal(await page.textContent('#toast'), 'Saved crewlark-diagnostics.txt.');
  assert.deepEqual((await calls(page, 'save_diagnostics')).map((c) => c.args), Array(3).fill({ text }));
  await expectClean(page, assert);
});

test('events: drag shows and hides the overlay, model redraws the status, problem and notice toasts', async () => {
  const grid = dump('week_grid');
  const page = await openPage(browser, grid);
  await emit(page, 'drag', true);
  assert.equal(await page.isVisible('#drop-overlay'), true);
  assert.equal(await page.textContent('#drop-overlay'), 'Drop the file to check it');
  // A toast shown meanwhile stands above the overlay.
  await emit(page, 'problem', 'Only the first file is opened.');
  const [overlay, toast] = await page.evaluate(() => ['drop-overlay', 'toast'].map((id) => Number(getComputedStyle(document.getElementById(id)).zIndex)));
  assert.ok(toast > overlay);
  assert.equal(await page.getAttribute('#toast', 'class'), 'toast problem');
  // A notice, such as the first of several dropped files opening, is no problem.
  await emit(page, 'notice', 'You dropped 2 files; I opened only the first, “a.csv”. Drop one file at a time to check another.');
  assert.equal(await page.getAttribute('#toast', 'class'), 'toast');
  assert.match(await page.textContent('#toast'), /^You dropped 2 files/);
  await emit(page, 'drag', false);
  assert.equal(await page.isHidden('#drop-overlay'), true);
  await page.evaluate(() => { document.getElementById('smart-status').textContent = ''; });
  await emit(page, 'model', 'model status changed');
  assert.equal(await page.textContent('#smart-status'), grid.status_line);
  assert.deepEqual(await commandsSent(page), ['app_mode', 'start']);
  await expectClean(page, assert);
});

test('a failure with no handler of its own reaches page_error', async () => {
  const page = await openPage(browser, dump('week_grid'), { answers: { about: { error: 'about is broken' } } });
  await page.click('#about');
  await page.waitForFunction(() => window.__stub.calls.some((c) => c.command === 'page_error'));
  assert.deepEqual((await calls(page, 'page_error')).map((c) => c.args), [{ message: 'about is broken' }]);
  const failing = await openPage(browser, null, { waitForStart: false, answers: { start: { error: 'no session' } } });
  await failing.waitForFunction(() => window.__stub.calls.some((c) => c.command === 'page_error'));
  assert.deepEqual((await calls(failing, 'page_error')).map((c) => c.args), [{ message: 'no session' }]);
  // A script error names the script file and the line.
  await failing.evaluate(() => setTimeout(() => { throw new Error('boom'); }, 0));
  await failing.waitForFunction(() => window.__stub.calls.filter((c) => c.command === 'page_error').length === 2);
  const [, thrown] = await calls(failing, 'page_error');
  assert.match(thrown.args.message, /^Uncaught Error: boom at .*:\d+$/);
});

test('the page runs under the policy, which refuses inline script and style', async () => {
  const page = await openPage(browser, dump('week_grid'));
  const response = await page.goto(page.url());
  assert.match(response.headers()['content-security-policy'], /script-src 'self' 'sha256-[A-Za-z0-9+/]+=*'/);
  await page.waitForSelector('#source-name:not(:empty)');
  await expectClean(page, assert);
  await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.__inline = 1';
    document.head.append(script);
    document.body.setAttribute('style', 'background: red');
  });
  await page.waitForFunction(() => window.__stub.violations.length >= 2);
  assert.equal(await page.evaluate(() => window.__inline), undefined);
  assert.notEqual(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(255, 0, 0)');
});

test('the example offers the next step and no way back to itself; another schedule offers the example', async () => {
  const example = dump('example');
  const page = await openPage(browser, example);
  assert.equal(await page.isVisible('#next-step'), true);
  assert.equal(await page.textContent('#next-step'), 'Drop a schedule here, or Open file…');
  assert.equal(await page.isHidden('#example'), true, '"Show the example" is not offered on the example');
  await setAnswer(page, 'open_file', { value: null });
  await page.click('#next-open');
  await idle(page);
  assert.equal((await calls(page, 'open_file')).length, 1);
  await emit(page, 'report', withGeneration(dump('week_grid'), example.generation + 1));
  assert.equal(await page.isHidden('#next-step'), true);
  assert.equal(await page.isVisible('#example'), true);
  await expectClean(page, assert);
});

// "Show the example" replaces the check: the native side asks first about work no file holds, as
// it does for opening and pasting, and answers null when the user keeps the check.
test('"Show the example" sends its command once; a kept check stays as it is', async () => {
  const grid = dump('week_grid');
  const page = await openPage(browser, { ...grid, unsaved: true }, { answers: { example: { value: null } } });
  await page.click('#example');
  await idle(page);
  assert.equal((await calls(page, 'example')).length, 1);
  assert.equal(await page.textContent('#source-name'), grid.name);
  assert.equal(await page.isHidden('#toast'), true);
  assert.equal(await page.locator('dialog[open]').count(), 0, 'the page asks nothing of its own');
  await setAnswer(page, 'example', { value: withGeneration(dump('example'), grid.generation + 1) });
  await page.click('#example');
  await idle(page);
  assert.equal(await page.textContent('#source-name'), 'Example week');
  await expectClean(page, assert);
});

// While a dialog of the page is open, Ctrl+O and a paste into the page wait for it to close; then
// each runs once, however often it was pressed.
test('opening and pasting wait while a dialog of the page is open', async () => {
  const grid = dump('week_grid');
  const page = await openPage(browser, grid, {
    answers: { open_file: { value: null }, paste: { value: withGeneration(dump('week'), grid.generation + 1) } },
  });
  await page.click('#about');
  await page.waitForSelector('#about-dialog[open]');
  await page.keyboard.press('Control+o');
  await page.keyboard.press('Control+o');
  assert.equal(await pasteOn(page, 'body', 'Ana\tMon\tOak St'), true);
  await idle(page);
  assert.equal((await calls(page, 'open_file')).length, 0);
  assert.equal((await calls(page, 'paste')).length, 0);
  await page.keyboard.press('Escape');
  await idle(page);
  await page.waitForFunction(() => window.__stub.calls.some((c) => c.command === 'paste'));
  assert.equal((await calls(page, 'open_file')).length, 1);
  assert.deepEqual((await calls(page, 'paste')).map((c) => c.args), [{ text: 'Ana\tMon\tOak St' }]);
  await expectClean(page, assert);
});

// A file dropped on the window is held by the native side until the page asks for it by its
// number: at once with no dialog open, else once the dialog is closed, whichever dialog of the page
// it is. Two drops while a dialog is open: the page says so, and asks for the later one alone.
test('a dropped file waits while any dialog of the page is open, and the later of two drops opens', async () => {
  const grid = dump('week_grid');
  const week = withGeneration(dump('week'), grid.generation + 1);
  const page = await openPage(browser, grid, { answers: { open_dropped: { value: week }, diagnostics: { value: 'Crewlark 0.1.0' } } });
  const asked = async () => (await calls(page, 'open_dropped')).map((c) => c.args.drop);
  await emit(page, 'drop', { drop: 1, name: 'week.csv' });
  await page.waitForFunction(() => window.__stub.calls.some((c) => c.command === 'open_dropped'));
  await idle(page);
  assert.deepEqual(await asked(), [1], 'with no dialog open the drop opens at once');
  assert.equal(await page.textContent('#source-name'), week.name);

  const dialogs = await page.evaluate(() => [...document.querySelectorAll('dialog')].map((d) => d.id));
  assert.deepEqual(dialogs.sort(), ['about-dialog', 'diag-dialog', 'paste-dialog']);
  const byButton = { 'about-dialog': '#about', 'paste-dialog': '#paste' };
  let drop = 1;
  for (const id of dialogs) {
    if (byButton[id]) await page.click(byButton[id]);
    else await page.evaluate((dialog) => document.getElementById(dialog).showModal(), id);
    await page.waitForSelector(`#${id}[open]`);
    await emit(page, 'drop', { drop: drop + 1, name: 'Crew A.xlsx' });
    assert.equal(await page.textContent('#toast'), 'I\'ll open “Crew A.xlsx” once you close this.', id);
    await emit(page, 'drop', { drop: drop + 2, name: 'Crew B.xlsx' });
    assert.equal(await page.textContent('#toast'), 'I\'ll open “Crew B.xlsx” once you close this, instead of “Crew A.xlsx”.', id);
    assert.equal(await page.isVisible('#toast'), true, id);
    if (id === 'paste-dialog') await page.screenshot({ path: screenshotPath('drop-waiting.png') });
    assert.equal((await asked()).length, dialogs.indexOf(id) + 1, `${id}: nothing asked for while it is open`);
    await page.keyboard.press('Escape');
    await page.waitForFunction((n) => window.__stub.calls.filter((c) => c.command === 'open_dropped').length === n,
      dialogs.indexOf(id) + 2);
    await idle(page);
    assert.equal((await asked()).at(-1), drop + 2, `${id}: the later drop`);
    drop += 2;
  }
  assert.deepEqual(await asked(), [1, 3, 5, 7], 'each waiting drop asked for once');
  await expectClean(page, assert);
});

test('a drop that waited for the paste box opens after the paste its Check set off, however late the paste answers', async () => {
  const grid = dump('week_grid');
  const pasted = withGeneration(dump('week'), grid.generation + 1);
  const dropped = withGeneration({ ...dump('week'), name: 'Crew B.xlsx' }, grid.generation + 2);
  const page = await openPage(browser, grid, { answers: { paste: { hold: true }, open_dropped: { value: dropped } } });
  await page.click('#paste');
  await page.waitForSelector('#paste-dialog[open]');
  await emit(page, 'drop', { drop: 2, name: 'Crew B.xlsx' });
  await page.fill('#paste-text', 'Name\tMon\nAna\tMaple St');
  await page.click('#paste-go');
  await page.waitForFunction(() => window.__stub.calls.some((c) => c.command === 'paste'));
  await page.waitForTimeout(300);  // room for a drop opened too early to be asked for
  assert.equal((await calls(page, 'open_dropped')).length, 0, 'the drop waits for the paste to land');
  await release(page, 'paste', { value: pasted });
  await page.waitForFunction(() => window.__stub.calls.some((c) => c.command === 'open_dropped'));
  await idle(page);
  assert.equal(await page.textContent('#source-name'), 'Crew B.xlsx', 'the later action lands last');
  await expectClean(page, assert);
});

test('a check that takes longer than half a second shows that it is checking', async () => {
  const grid = dump('week_grid');
  const page = await openPage(browser, grid, { clock: true, answers: { set_workdays: { hold: true } } });
  const sign = () => page.evaluate(() => ({
    shown: !document.getElementById('checking-sign').hidden,
    text: document.getElementById('checking-sign').textContent,
    greyed: document.body.hasAttribute('data-checking'),
  }));
  await page.click('[data-key="day-5"]');
  await page.click('[data-key="day-6"]');
  await page.clock.runFor(499);
  assert.equal((await sign()).shown, false, 'a quick check shows nothing');
  await page.clock.runFor(1);
  assert.deepEqual(await sign(), { shown: true, text: 'Checking…', greyed: true });
  await release(page, 'set_workdays', { value: withGeneration(grid, grid.generation + 1) });
  assert.equal((await sign()).shown, true, 'until the last check under way has answered');
  await release(page, 'set_workdays', { value: withGeneration(grid, grid.generation + 2) });
  await idle(page);
  assert.deepEqual(await sign(), { shown: false, text: 'Checking…', greyed: false });
  // A check that answers in time never shows it, also when the clock moves on later.
  await setAnswer(page, 'set_workdays', { value: withGeneration(grid, grid.generation + 3) });
  await page.click('[data-key="day-5"]');
  await idle(page);
  await page.clock.runFor(1000);
  assert.equal((await sign()).shown, false);
  await expectClean(page, assert);
});

// Where Tab stops, from the page's start round to where it began: every stop is on screen.
async function tabRound(page, limit) {
  const stops = [];
  for (let i = 0; i < limit; i += 1) {
    await page.keyboard.press('Tab');
    const stop = await page.evaluate(() => {
      const node = document.activeElement;
      const box = node.getBoundingClientRect();
      return {
        id: node.id || node.dataset.key || node.textContent.trim().slice(0, 30),
        tag: node.tagName,
        seen: box.width > 0 && box.height > 0,
        editorCell: node.closest('table.edit') !== null,
      };
    });
    if (stops.length > 0 && stop.id === stops[0].id && stop.tag === stops[0].tag) return { stops, round: true };
    stops.push(stop);
  }
  return { stops, round: false };
}

test('keyboard: the editor folded at first, Tab goes round with no hidden stop, dialogs keep it inside', async () => {
  const page = await openPage(browser, dump('example'), { answers: { table: { value: { rows: [['Name', 'Mon'], ['Ana', 'Oak']], why: null } } } });
  const page1 = await tabRound(page, 200);
  assert.ok(page1.round, 'Tab comes back to the first control');
  assert.deepEqual(page1.stops.filter((s) => !s.seen || s.tag === 'BODY' || s.tag === 'HTML'), []);
  assert.deepEqual(page1.stops.filter((s) => s.editorCell), [], 'the folded editor has no stops');
  assert.equal(page1.stops[0].id, 'open');
  // Shift+Tab from the first control goes to the last.
  await page.focus('#open');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await page.evaluate(() => document.activeElement.tagName === 'BODY'), false);
  for (const [open, first] of [['#about', 'Close'], ['#paste', '']]) {
    await page.click(open);
    const dialog = await tabRound(page, 20);
    assert.ok(dialog.round, `${open}: Tab stays in the dialog`);
    assert.deepEqual(dialog.stops.filter((s) => !s.seen || s.tag === 'BODY'), [], open);
    assert.ok(dialog.stops.length >= 2, open);
    if (first) assert.ok(dialog.stops.some((s) => s.id === first || s.id.startsWith(first)), open);
    await page.keyboard.press('Escape');
  }
  await expectClean(page, assert);
});
