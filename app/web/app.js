// The page: calls the native side through the bridge the window injects (window.crewlark), keeps
// the one report it shows, and renders every panel from it. Every text that comes from a schedule
// goes into the page as a text node or an attribute value, never as markup.
//
// Contents:
//   page state and fixed texts
//   commands          one wrapper per native command
//   shared helpers    el, dayLabel, srText, runCommand, keepFocus, showToast, onNewSchedule
//   report rule       acceptReport and the rendering of every region
//   toolbar, status   working days and presets, status bar and problem banner
//   panels            week grid, jobs, findings, questions, what I read, table editor
//   actions           open, paste, save, about, diagnostics, shortcuts
//   events and start

const PRODUCT = 'Crewlark';
const MAKER = 'Quillfen';
const MAKER_WEB = 'quillfen.com/crewlark';
const EXAMPLE_NAME = 'Example week';
const TABLE_SEND_DELAY_MS = 400;
const TOAST_MS = 5000;
const PROBLEM_TOAST_MS = 9000;
// A command still under way after this long shows that the page is checking.
const CHECKING_SIGN_MS = 500;
const SAVE_TITLE = 'Save the check as a workbook (Ctrl+S / ⌘S)';
const NOTHING_TO_SAVE = "There's no schedule to save yet: open or paste one first.";
const PASTE_HINT = 'Copy the cells in Excel, Google Sheets or Numbers, then paste them here.';
const PASTE_HINT_MODEL = `${PASTE_HINT} Lines from a text message work too.`;
// Pasted text from this length on goes straight to the check rather than into the paste box.
const LARGE_PASTE_CHARS = 100000;

const DAY_SHORT = ['M', 'T', 'W', 'Th', 'F', 'Sa', 'Su'];
const DAY_FULL = ['Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday', 'Sunday'];
const WEEKDAY_SHORT = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'];
const PRESETS = [
  { text: 'Mon–Fri', days: [true, true, true, true, true, false, false] },
  { text: 'Mon–Sat', days: [true, true, true, true, true, true, false] },
  { text: 'All 7', days: [true, true, true, true, true, true, true] },
];

// Page state. `shown` only ever moves to a report that passes the report rule.
let shown = null;
let appMode = null;
let tableOpen = false;
let tableRows = null;
let tableWhy = null;
let tableTimer = null;
// Bumped whenever the editor's table is dropped, so that a table fetched before is not kept.
let tableEpoch = 0;
let tableLoading = false;
// What the editor's table was read as (tableKeyOf of the report it was fetched for, or of the answer
// to its own last send); null while the editor holds no table.
let tableKey = null;
// Commands under way: the busy mark stays until the last of them has ended.
let pending = 0;
let toastTimer = null;
// Checks under way, and the timer that shows the checking sign once one has taken a while.
let checking = 0;
let checkingTimer = null;
// The matches whose Undo is under way (by subject): their buttons stay disabled until it answers.
const undoing = new Set();
// The working days last sent while their answer is awaited: a second click flips a day of these,
// not of the report still on screen, so the first click is not undone.
let daysSent = null;

const $ = (id) => document.getElementById(id);

// ---------------------------------------------------------------------------------------------
// Commands

function call(command, args) {
  return window.crewlark.invoke(command, args ?? {});
}

function todayIso() {
  const now = new Date();
  const pad = (n) => String(n).padStart(2, '0');
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

// The generation of the report on screen. A command that acts on what the page shows carries it, so
// that the native side acts on the schedule the user saw, or says that it changed meanwhile.
function onScreen() {
  return shown ? shown.generation : 0;
}

const commands = {
  mode: () => call('app_mode'),
  start: () => call('start', { todayIso: todayIso() }),
  example: () => call('example', { todayIso: todayIso() }),
  answer: (subject, option) => call('answer', { subject, option, generation: onScreen() }),
  undoChip: (subject) => call('undo_chip', { subject, generation: onScreen() }),
  forgetAnswer: (subject) => call('forget_answer', { subject, generation: onScreen() }),
  setRole: (header, role) => call('set_role', { header, role, generation: onScreen() }),
  setLayout: (layout) => call('set_layout', { layout, generation: onScreen() }),
  setSheet: (sheet) => call('set_sheet', { sheet, generation: onScreen() }),
  setWorkdays: (days) => call('set_workdays', { days, generation: onScreen() }),
  toggleDayOff: (date) => call('toggle_day_off', { date, generation: onScreen() }),
  table: () => call('table', { generation: onScreen() }),
  setTable: (rows) => call('set_table', { rows, generation: onScreen() }),
  paste: (text) => call('paste', { text }),
  openFile: () => call('open_file'),
  openDropped: (drop) => call('open_dropped', { drop }),
  save: () => call('save', { generation: onScreen() }),
  diagnostics: () => call('diagnostics'),
  saveDiagnostics: (text) => call('save_diagnostics', { text }),
  about: () => call('about'),
  pageError: (message) => call('page_error', { message }),
  selfTestDone: (rendered) => call('self_test_done', { rendered }),
};

// ---------------------------------------------------------------------------------------------
// Shared helpers

function appendChildren(node, children) {
  if (children === undefined || children === null || children === false) return;
  if (Array.isArray(children)) {
    for (const child of children) appendChildren(node, child);
    return;
  }
  node.appendChild(children instanceof Node ? children : document.createTextNode(String(children)));
}

// Makes an element. Attribute values are set as text; "on…" functions become listeners; true sets
// an empty attribute; absent and false are skipped. Texts among the children become text nodes.
function el(tag, attributes, children) {
  const node = document.createElement(tag);
  if (attributes) {
    for (const name in attributes) {
      const value = attributes[name];
      if (value === undefined || value === null || value === false) continue;
      if (name.startsWith('on') && typeof value === 'function') {
        node.addEventListener(name.slice(2), value);
      } else {
        node.setAttribute(name, value === true ? '' : String(value));
      }
    }
  }
  // A lone text, the commonest child by far, is set in one step.
  if (typeof children === 'string') node.textContent = children;
  else appendChildren(node, children);
  return node;
}

// "Mon 10/5" for 2026-10-05, computed on the calendar date so no time zone can shift the day; a date
// outside today's year names its year ("Mon 3/8/2027"), as the findings do.
function dayLabel(iso) {
  const [year, month, day] = iso.split('-').map(Number);
  const weekday = new Date(Date.UTC(year, month - 1, day)).getUTCDay();
  const label = `${WEEKDAY_SHORT[weekday]} ${month}/${day}`;
  return String(year) === todayIso().slice(0, 4) ? label : `${label}/${year}`;
}

function srText(text) {
  return el('span', { class: 'sr' }, text);
}

function emptyState(text) {
  return el('p', { class: 'empty' }, text);
}

function errorText(reason) {
  if (typeof reason === 'string') return reason;
  if (reason && typeof reason.message === 'string') return reason.message;
  return String(reason);
}

function setBusy(delta) {
  pending += delta;
  document.body.toggleAttribute('data-busy', pending > 0);
}

// Runs one command: its report answer goes through the report rule (after `beforeAccept`, for
// commands that start a new schedule), its failure becomes a problem toast.
// `signText` is what the page says if the command takes a while ("Checking…" unless given).
async function runCommand(promise, beforeAccept, signText) {
  setBusy(1);
  setChecking(1, signText);
  try {
    const answer = await promise;
    if (answer) acceptReport(answer, beforeAccept);
  } catch (reason) {
    showToast(errorText(reason), true);
  } finally {
    setChecking(-1);
    setBusy(-1);
  }
}

// A check that takes a while leaves the old result on screen: past half a second the page says it
// is checking and greys that result until the last check under way has answered.
function setChecking(delta, signText) {
  checking += delta;
  if (delta > 0) $('checking-sign').textContent = signText ?? 'Checking…';
  if (checking > 0 && checkingTimer === null && !document.body.hasAttribute('data-checking')) {
    checkingTimer = setTimeout(() => {
      checkingTimer = null;
      if (checking > 0) showChecking(true);
    }, CHECKING_SIGN_MS);
  } else if (checking === 0) {
    clearTimeout(checkingTimer);
    checkingTimer = null;
    showChecking(false);
  }
}

function showChecking(on) {
  document.body.toggleAttribute('data-checking', on);
  $('checking-sign').hidden = !on;
  document.querySelector('main').toggleAttribute('aria-busy', on);
}

// Renders, then gives the focus back to the element the user was on, found again by its key.
function keepFocus(render) {
  const active = document.activeElement;
  const key = active && active !== document.body ? active.getAttribute('data-key') : null;
  const section = active ? active.closest('section') : null;
  const sectionId = section ? section.id : null;
  render();
  if (!key) return;
  const same = document.querySelector(`[data-key="${CSS.escape(key)}"]`);
  if (same) {
    same.focus();
    return;
  }
  const place = sectionId ? $(sectionId) : null;
  if (place) {
    const control = place.querySelector('button, select, input');
    if (control) {
      control.focus();
      return;
    }
    const heading = place.querySelector('h2');
    if (heading) heading.focus();
    return;
  }
  $('findings-h').focus();
}

function showToast(text, problem) {
  const toast = $('toast');
  toast.textContent = text;
  toast.className = problem ? 'toast problem' : 'toast';
  toast.hidden = false;
  clearTimeout(toastTimer);
  toastTimer = setTimeout(() => {
    toast.hidden = true;
  }, problem ? PROBLEM_TOAST_MS : TOAST_MS);
}

// A new schedule starts as the first one did: editor closed and emptied, folded lists closed,
// every scroll box and the page at their start.
function onNewSchedule(report) {
  if (!report) return;
  dropTable();
  tableOpen = false;
  for (const fold of document.querySelectorAll('main details')) fold.open = false;
  for (const box of document.querySelectorAll('main .scroll')) {
    box.scrollLeft = 0;
    box.scrollTop = 0;
  }
  window.scrollTo(0, 0);
}

// The editor forgets its table, and with it every keystroke not yet sent: they belong to a table
// that is no longer shown. An open editor fetches the table of the next report it renders.
function dropTable() {
  clearTimeout(tableTimer);
  tableTimer = null;
  tableRows = null;
  tableWhy = null;
  tableKey = null;
  tableEpoch += 1;
  tableLoading = false;
  delete $('table-body').dataset.built;
}

// What the editor's table depends on besides the schedule itself: the sheet read and how it was
// read. A report that differs here shows another table than the one the editor holds.
function tableKeyOf(report) {
  const reading = report.reading ?? {};
  return JSON.stringify([report.name, report.error ?? null, reading.sheet ?? '', reading.layout ?? null]);
}

// ---------------------------------------------------------------------------------------------
// The report rule

// A higher generation always wins; an equal one is replaced only by a report whose smart matching
// is done. Answers and events may arrive in any order, so this is the only order there is.
function passesRule(report) {
  if (!shown) return true;
  if (report.generation < shown.generation) return false;
  if (report.generation === shown.generation && report.smart !== 'done') return false;
  return true;
}

// The rule decides first: a report that will not be shown changes nothing, in particular it never
// resets the table editor and its edits not yet sent.
function acceptReport(report, beforeAccept) {
  if (!passesRule(report)) return false;
  if (beforeAccept) beforeAccept(report);
  // Whatever brought it, a report read otherwise than the editor's table replaces that table.
  if (tableKey !== null && tableKeyOf(report) !== tableKey) dropTable();
  shown = report;
  keepFocus(() => renderAll(report));
  return true;
}

function renderAll(report) {
  renderWorkdays(report);
  renderStatus(report);
  renderWeek(report);
  renderJobs(report);
  renderFindings(report);
  renderQuestions(report);
  renderRead(report);
  renderTable(false);
  markWideGrids();
}

// A grid wider than its box always draws its scroll bar: left to itself the browser sometimes
// lets a grid a few pixels too wide go without one, and then the last day is cut off unseen.
function markWideGrids() {
  for (const id of ['grid-body', 'jobs-body']) {
    const body = $(id);
    body.classList.remove('wide');
    body.classList.toggle('wide', body.scrollWidth > body.clientWidth);
  }
}

// ---------------------------------------------------------------------------------------------
// Toolbar and status bar

function sameDays(a, b) {
  return a.length === b.length && a.every((value, i) => value === b[i]);
}

function renderWorkdays(report) {
  const days = report.workdays;
  const dayButtons = DAY_SHORT.map((short, i) => {
    const working = Boolean(days[i]);
    return el('button', {
      type: 'button',
      class: 'day',
      'aria-pressed': String(working),
      'aria-label': `${DAY_FULL[i]}: ${working ? 'working day' : 'day off'}`,
      title: `${DAY_FULL[i]}: click to make it ${working ? 'a day off' : 'a working day'}`,
      'data-key': `day-${i}`,
      onclick: () => sendWorkdays((daysSent ?? days).map((value, j) => (j === i ? !value : value))),
    }, short);
  });
  const presetButtons = PRESETS.map((preset) => el('button', {
    type: 'button',
    class: 'preset',
    'aria-pressed': String(sameDays(days, preset.days)),
    'data-key': `preset-${preset.text}`,
    onclick: () => sendWorkdays(preset.days.slice()),
  }, preset.text));
  $('workdays').replaceChildren(
    el('span', { id: 'workdays-label', class: 'label' }, 'Working days'),
    ...dayButtons,
    ...presetButtons,
  );
}

function sendWorkdays(days) {
  daysSent = days;
  runCommand(commands.setWorkdays(days)).finally(() => {
    if (daysSent === days) daysSent = null;
  });
}

// Save is offered once a schedule was read, or the check holds work of the user's that no file holds
// (a column choice may leave nothing read); before that the button says why it is not.
function canSave(report) {
  return typeof report.savable === 'boolean' ? report.savable : hasSchedule(report);
}

function renderSaveOffer(report) {
  const save = $('save');
  const offered = canSave(report);
  save.setAttribute('aria-disabled', String(!offered));
  save.title = offered ? SAVE_TITLE : NOTHING_TO_SAVE;
}

function renderStatus(report) {
  renderSaveOffer(report);
  $('source-name').textContent = report.name;
  // On the example the next step is the user's own schedule; elsewhere the way back to the example.
  const example = report.name === EXAMPLE_NAME;
  $('next-step').hidden = !example;
  $('example').hidden = example;
  const smart = $('smart-status');
  smart.textContent = report.smart === 'pending'
    ? 'Smart matching is checking the unsure items…'
    : report.status_line;
  smart.dataset.state = report.smart;
  const banner = $('problem-banner');
  const error = typeof report.error === 'string' ? report.error : '';
  banner.textContent = error;
  banner.hidden = error === '';
}

// ---------------------------------------------------------------------------------------------
// Week grid and jobs

function dateHeader(report, i, withDayOff) {
  const date = report.week.dates[i];
  const working = report.week.working[i];
  let dayOffButton = null;
  if (withDayOff) {
    const off = report.days_off.includes(date);
    dayOffButton = el('button', {
      type: 'button',
      class: 'dayoff',
      'aria-pressed': String(off),
      title: off
        ? 'Marked a day off for everyone. Click to make it a working day again.'
        : 'Mark this date a day off for everyone (a holiday)',
      'data-key': `off-${date}`,
      onclick: () => runCommand(commands.toggleDayOff(date)),
    }, off ? 'Day off ✓' : 'Day off?');
  }
  return el('th', { scope: 'col', class: working ? null : 'nonworking' }, [
    el('span', { class: 'date' }, dayLabel(date)),
    dayOffButton,
  ]);
}

function personCell(cell, working) {
  const classes = [];
  if (cell.mark) classes.push(cell.mark);
  if (!working) classes.push('nonworking');
  const td = el('td', classes.length ? { class: classes.join(' ') } : null);
  if (cell.mark === 'red') td.appendChild(srText('Problem: '));
  else if (cell.mark === 'amber') td.appendChild(srText('Not booked: '));
  // A lone item (nearly every cell of a large week) is a plain text; several get a line each,
  // set apart so that a wrapped item does not read as two.
  if (cell.items.length === 1) td.appendChild(document.createTextNode(cell.items[0]));
  else for (const item of cell.items) td.appendChild(el('div', { class: 'item' }, item));
  if (cell.mark === 'amber' && cell.items.length === 0) {
    td.appendChild(el('span', { class: 'nothing', 'aria-hidden': 'true' }, '—'));
  }
  return td;
}

function renderWeek(report) {
  const body = $('grid-body');
  const week = report.week;
  if (week.people.length === 0) {
    body.replaceChildren(emptyState(report.error ? 'Nothing to show yet.' : 'No people found in this schedule.'));
    return;
  }
  const head = el('tr', null, [
    el('th', { scope: 'col', class: 'corner' }, 'Person'),
    week.dates.map((_, i) => dateHeader(report, i, true)),
  ]);
  const rows = document.createDocumentFragment();
  for (const person of week.people) {
    const suffix = person.kind === 'employee' ? null
      : el('span', { class: 'kind' }, person.kind === 'placeholder' ? ' (role)' : ' (sub)');
    const row = el('tr', { 'data-person-row': person.name }, el('th', { scope: 'row' }, [person.name, suffix]));
    person.cells.forEach((cell, i) => row.appendChild(personCell(cell, week.working[i])));
    rows.appendChild(row);
  }
  body.replaceChildren(el('table', { class: 'week' }, [el('thead', null, head), el('tbody', null, rows)]));
}

// One name a line, so that «Okafor, Bill» reads as one person; an open slot beside the people on a
// job says how many more it needs, and "Nobody" is only for a job nobody is on.
function jobCell(cell, classes) {
  const td = el('td', classes.length ? { class: classes.join(' ') } : null);
  if (cell.unstaffed) {
    td.append(srText('Unstaffed: '), 'Nobody');
    return td;
  }
  for (const person of cell.people) td.appendChild(el('div', { class: 'item' }, person));
  const needed = cell.needed ?? 0;
  if (needed > 0) {
    td.appendChild(el('div', { class: 'needed' }, [srText('Open slot: '), `${needed} more needed`]));
  }
  return td;
}

function renderJobs(report) {
  const body = $('jobs-body');
  const week = report.week;
  if (week.jobs.length === 0) {
    body.replaceChildren(emptyState('No jobs found.'));
    return;
  }
  const head = el('tr', null, [
    el('th', { scope: 'col', class: 'corner' }, 'Job'),
    week.dates.map((_, i) => dateHeader(report, i, false)),
  ]);
  const rows = document.createDocumentFragment();
  for (const job of week.jobs) {
    const row = el('tr', null, el('th', { scope: 'row' }, job.name));
    job.cells.forEach((cell, i) => {
      const classes = [];
      if (!week.working[i]) classes.push('nonworking');
      if (cell.unstaffed) classes.push('unstaffed');
      row.appendChild(jobCell(cell, classes));
    });
    rows.appendChild(row);
  }
  body.replaceChildren(el('table', { class: 'week jobs' }, [el('thead', null, head), el('tbody', null, rows)]));
}

// ---------------------------------------------------------------------------------------------
// Findings, chips and questions

// A match's Undo names the match by its subject, and is disabled while it runs (wherever the chip
// shows), so a second click cannot undo it twice or land on another match.
function chipElement(chip) {
  return el('span', { class: 'chip' }, [
    chip.text,
    el('button', {
      type: 'button',
      class: 'undo',
      'aria-label': `Undo: ${chip.text}`,
      title: `Why: ${chip.reason}. Undo if they're not the same.`,
      'data-key': `chip-${chip.text}`,
      'data-undo': chip.subject,
      disabled: undoing.has(chip.subject),
      onclick: () => undoMatch(chip.subject),
    }, 'Undo'),
  ]);
}

function undoButtons(subject) {
  return [...document.querySelectorAll('button[data-undo]')].filter((button) => button.dataset.undo === subject);
}

function undoMatch(subject) {
  if (undoing.has(subject)) return;
  undoing.add(subject);
  for (const button of undoButtons(subject)) button.disabled = true;
  runCommand(commands.undoChip(subject)).finally(() => {
    undoing.delete(subject);
    for (const button of undoButtons(subject)) button.disabled = false;
  });
}

// A folded list keeps its open state from one render to the next, so acting inside it does not
// snap it shut; it starts closed.
function folded(className, title, items) {
  const before = document.querySelector(`details.${className}`);
  return el('details', { class: className, open: before ? before.open : false }, [
    el('summary', { 'data-key': `fold-${className}` }, title),
    el('ul', null, items),
  ]);
}

// A schedule was read when it gave people or jobs; a reading of neither has nothing to be right about.
function hasSchedule(report) {
  return !report.error && (report.week.people.length > 0 || report.week.jobs.length > 0);
}

function nothingCheckedText(report) {
  const freeText = report.questions.some((question) => question.question && question.question.type === 'paste_as_table');
  if (freeText) {
    return "Nothing was checked: I can't read a text message or other free text. Copy the cells from your spreadsheet and paste them instead.";
  }
  return "Nothing was checked: I found no people or jobs in this schedule. See “What I read” below, or open or paste another schedule.";
}

function renderFindings(report) {
  const count = $('findings-count');
  const body = $('findings-body');
  const content = [];
  if (report.error) {
    count.textContent = '';
    body.replaceChildren(emptyState('Open or paste a schedule to check it.'));
    return;
  }
  if (report.flags.length === 0 && !hasSchedule(report)) {
    count.textContent = '';
    body.replaceChildren(el('p', { class: 'unread' }, nothingCheckedText(report)));
    return;
  }
  count.textContent = `(${report.flags.length})`;
  if (report.flags.length > 0) {
    const list = el('ul', { class: 'findings' });
    for (const flag of report.flags) {
      const chips = flag.chips.map((n) => report.chips[n]).filter(Boolean);
      list.append(el('li', { class: `finding ${flag.kind}`, 'data-flag': flag.kind }, [
        el('span', { class: 'tag' }, flag.label),
        el('p', null, flag.message),
        chips.length ? el('div', { class: 'chips' }, chips.map(chipElement)) : null,
      ]));
    }
    content.push(list);
  } else {
    content.push(el('p', { class: 'good' }, 'No problems found. Nobody is double-booked, booked while off, idle or missing.'));
  }
  if (report.info.length > 0) {
    content.push(folded('info', `Also noticed (${report.info.length}), not problems`,
      report.info.map((note) => el('li', null, [el('b', null, note.label), ': ', note.message]))));
  }
  body.replaceChildren(...content);
}

function currentChoice(question) {
  if (typeof question.current === 'string' && question.current !== '') {
    return `For now I'm using: ${question.current}.`;
  }
  switch (question.question && question.question.type) {
    case 'same_person':
    case 'same_site':
      return "For now I'm keeping them apart.";
    case 'weekday_mismatch':
      return "For now I'm using the date.";
    case 'fill_down':
      return "For now I'm filling the blanks.";
    default:
      return '';
  }
}

// An answer about the sheet, the layout or a column changes the table the editor shows.
function answerCommand(subject, promise) {
  if (changesReading(subject)) changeReading(promise);
  else runCommand(promise);
}

function renderQuestions(report) {
  $('questions-count').textContent = `(${report.questions.length})`;
  const content = [];
  // "Everything was clear" only of a schedule that was read: of nothing, nothing can be said.
  if (report.questions.length === 0) {
    content.push(emptyState(hasSchedule(report) ? 'Nothing to ask. Everything was clear.' : 'No questions yet: nothing was read.'));
  }
  for (const question of report.questions) {
    const answers = question.options.length === 0 ? null : el('div', { class: 'answers' },
      question.options.map((option) => el('button', {
        type: 'button',
        'data-key': `q-${question.subject}-${option}`,
        onclick: () => answerCommand(question.subject, commands.answer(question.subject, option)),
      }, option)));
    content.push(el('div', {
      class: 'question',
      role: 'group',
      'aria-label': question.text,
      'data-question': question.subject,
    }, [
      el('p', null, question.text),
      el('p', { class: 'current' }, currentChoice(question)),
      answers,
    ]));
  }
  if (report.answered.length > 0) {
    content.push(folded('answered', `Your answers (${report.answered.length})`,
      report.answered.map((given) => el('li', null, [
        given.text,
        ' ',
        el('b', null, given.undid_chip ? 'Undone.' : given.answer),
        ' ',
        el('button', {
          type: 'button',
          class: 'link',
          'data-key': `forget-${given.subject}`,
          onclick: () => answerCommand(given.subject, commands.forgetAnswer(given.subject)),
        }, given.undid_chip ? 'Put back' : 'Change'),
      ]))));
  }
  $('questions-body').replaceChildren(...content);
}

// ---------------------------------------------------------------------------------------------
// What I read

function picker(label, key, texts, current, action) {
  return el('select', {
    'aria-label': label,
    'data-key': key,
    onchange: (event) => action(event.target.value),
  }, texts.map((text) => el('option', { value: text, selected: text === current }, text)));
}

function readRow(label, content) {
  return el('div', { class: 'row' }, [el('span', { class: 'label' }, label), content]);
}

// "Day 3/10" and "Date" name day columns; "Days" and "Daytime" do not.
function isDayRole(role) {
  return /^(Day|Date)(?![\p{L}\p{N}_])/u.test(role);
}

// Columns as the user reads them: with fixed roles a run of day columns is one "Days" row.
function columnRows(reading) {
  const rows = [];
  const columns = reading.columns;
  for (let i = 0; i < columns.length; i += 1) {
    const column = columns[i];
    if (reading.roles_editable || !isDayRole(column.role)) {
      rows.push({ header: column.header, role: column.role, editable: reading.roles_editable });
      continue;
    }
    let last = i;
    while (last + 1 < columns.length && isDayRole(columns[last + 1].role)) last += 1;
    const header = last === i ? column.header : `${column.header} to ${columns[last].header}`;
    rows.push({ header, role: 'Days', editable: false });
    i = last;
  }
  return rows;
}

function renderRead(report) {
  const body = $('read-body');
  const reading = report.reading;
  // A column choice that left nothing to read keeps its picker, so it can be taken back here.
  const chosenOnly = Boolean(report.error) && reading.roles_editable && reading.columns.length > 0;
  if (report.error && !chosenOnly) {
    body.replaceChildren(emptyState('Nothing read yet.'));
    return;
  }
  const content = [];
  if (chosenOnly) {
    content.push(el('p', { class: 'unread' }, 'With the column choices below I find no schedule in this file. Change them back to read it again.'));
  }
  if (reading.sheets.length > 1) {
    content.push(readRow('Sheet', picker('Sheet', 'sheet', reading.sheets, reading.sheet,
      (sheet) => changeReading(commands.setSheet(sheet)))));
  } else if (reading.sheets.length === 1) {
    content.push(readRow('Sheet', el('span', { class: 'value' }, reading.sheet)));
  }
  let layouts = [];
  if (reading.layout_options.length > 0) layouts = reading.layout_options;
  else if (reading.layout) layouts = [reading.layout];
  if (reading.layout) {
    content.push(readRow('Layout', layouts.length > 1
      ? picker('Layout', 'layout', layouts, reading.layout, (layout) => changeReading(commands.setLayout(layout)))
      : el('span', { class: 'value' }, reading.layout)));
  }
  const rows = columnRows(reading);
  if (rows.length > 0) {
    const tbody = el('tbody', null, rows.map((row) => el('tr', null, [
      el('td', null, row.header === '' ? '(no header)' : row.header),
      el('td', null, row.editable
        ? picker(`What "${row.header}" holds`, `role-${row.header}`, reading.roles, row.role,
          (role) => changeReading(commands.setRole(row.header, role)))
        : row.role),
    ])));
    // With the days down the side the days are rows and the names a row across the top.
    const daysDown = typeof reading.layout === 'string' && reading.layout.startsWith('days down the side');
    content.push(el('table', { class: 'columns' }, [
      el('thead', null, el('tr', null, [
        el('th', { scope: 'col' }, daysDown ? 'Row or column' : 'Column'),
        el('th', { scope: 'col' }, 'Read as'),
      ])),
      tbody,
    ]));
  }
  const attached = new Set(report.flags.flatMap((flag) => flag.chips));
  const loose = report.chips.filter((chip) => !attached.has(chip.index));
  if (loose.length > 0) {
    content.push(el('h3', null, 'Names and jobs I matched'), el('div', { class: 'chips' }, loose.map(chipElement)));
  }
  if (report.notes.length > 0) {
    content.push(el('ul', { class: 'notes' }, report.notes.map((note) => el('li', null, note))));
  }
  // Pasted text that no reader could take leaves nothing to describe.
  if (content.length === 0) content.push(emptyState('Nothing read yet.'));
  body.replaceChildren(...content);
}

// ---------------------------------------------------------------------------------------------
// Table editor

function scheduleTableSend() {
  clearTimeout(tableTimer);
  tableTimer = setTimeout(() => {
    tableTimer = null;
    if (tableRows) sendTable();
  }, TABLE_SEND_DELAY_MS);
}

// The answer to the editor's own send shows the table the editor holds, read anew: the editor
// keeps it (and the user's place) and takes that reading as its table's.
function sendTable() {
  const epoch = tableEpoch;
  runCommand(commands.setTable(tableRows.map((row) => row.slice())), (taken) => {
    if (epoch === tableEpoch && tableKey !== null) tableKey = tableKeyOf(taken);
  });
}

// Answers that change which sheet is read or how: the table on screen is about to be another, so
// what was typed into it and not sent yet is dropped now, and the editor fetches the new one.
function changeReading(promise) {
  clearTimeout(tableTimer);
  tableTimer = null;
  runCommand(promise, () => dropTable());
}

const READING_SUBJECTS = /^(pick_sheet|pick_layout|column_role|paste_as_table)(:|$)/;

function changesReading(subject) {
  return READING_SUBJECTS.test(subject);
}

function fetchTable() {
  if (tableLoading) return;
  tableLoading = true;
  const epoch = tableEpoch;
  tableKey = shown ? tableKeyOf(shown) : null;
  // A failed fetch is left to the page-error handler; the editor keeps saying "Loading…".
  commands.table().then((answer) => {
    if (epoch !== tableEpoch) return;
    tableLoading = false;
    tableRows = Array.isArray(answer.rows) ? answer.rows : null;
    tableWhy = typeof answer.why === 'string' ? answer.why : '';
    if (shown) keepFocus(() => renderTable(true));
  });
}

function cellLabel(rows, r, c) {
  const header = rows.length > 0 && rows[0][c] !== undefined ? rows[0][c] : '';
  return r > 0 && header !== '' ? `Row ${r + 1}, ${header}` : `Row ${r + 1}, column ${c + 1}`;
}

function tableEditor() {
  const rows = tableRows;
  const columns = Math.max(1, ...rows.map((row) => row.length));
  const tbody = el('tbody');
  rows.forEach((row, r) => {
    const tr = el('tr');
    for (let c = 0; c < columns; c += 1) {
      tr.append(el('td', null, el('input', {
        type: 'text',
        value: row[c] ?? '',
        'aria-label': cellLabel(rows, r, c),
        'data-key': `cell-${r}-${c}`,
        oninput: (event) => {
          const edited = tableRows[r];
          while (edited.length <= c) edited.push('');
          edited[c] = event.target.value;
          scheduleTableSend();
        },
      })));
    }
    tr.append(el('td', { class: 'rowtools' }, el('button', {
      type: 'button',
      class: 'link',
      'aria-label': `Delete row ${r + 1}`,
      'data-key': `del-${r}`,
      onclick: () => {
        tableRows.splice(r, 1);
        scheduleTableSend();
        keepFocus(() => renderTable(true));
      },
    }, 'Delete')));
    tbody.append(tr);
  });
  return [
    el('p', { class: 'hint' }, 'Type to change a name, job or day. Results update as you type.'),
    el('div', { class: 'scroll' }, el('table', { class: 'edit' }, tbody)),
    el('button', {
      type: 'button',
      'data-key': 'add-row',
      onclick: () => {
        tableRows.push(new Array(columns).fill(''));
        renderTable(true);
        $('table-body').querySelector(`[data-key="cell-${tableRows.length - 1}-0"]`).focus();
      },
    }, 'Add a row'),
  ];
}

function renderTable(force) {
  const toggle = $('table-toggle');
  const body = $('table-body');
  toggle.hidden = !tableOpen && !(shown && shown.editable);
  toggle.textContent = tableOpen ? 'Hide the table' : 'Edit the schedule';
  toggle.setAttribute('aria-expanded', String(tableOpen));
  if (!tableOpen) {
    body.replaceChildren();
    delete body.dataset.built;
    return;
  }
  if (body.dataset.built !== undefined && !force) return;
  if (tableRows === null && tableWhy === null) {
    body.replaceChildren(emptyState('Loading…'));
    fetchTable();
    return;
  }
  body.dataset.built = '';
  if (tableRows === null) {
    body.replaceChildren(emptyState(tableWhy ?? ''));
    return;
  }
  body.replaceChildren(...tableEditor());
}

// ---------------------------------------------------------------------------------------------
// Actions

function openSchedule() {
  // The command waits for the file dialog as well as for the check.
  runCommand(commands.openFile(), onNewSchedule, 'Opening…');
}

function checkPasted(text) {
  inTurn(() => runCommand(commands.paste(text), onNewSchedule));
}

// Actions that replace the check and may be set off together (the paste box's Check, and a drop that
// waited for that box to close) run one after the other, in the order the user made them: the later
// one lands last, whatever the native side answers first.
let replacing = Promise.resolve();
function inTurn(action) {
  replacing = replacing.then(action, action);
}

function openPasteDialog() {
  const text = $('paste-text');
  text.value = '';
  $('paste-problem').hidden = true;
  $('paste-hint').textContent = PASTE_HINT;
  $('paste-dialog').showModal();
  text.focus();
  // Lines from a text message are read only by the language model; without one they are not promised.
  commands.about().then((about) => {
    if (about && about.model_name) $('paste-hint').textContent = PASTE_HINT_MODEL;
  }).catch(() => {});
}

function isTextField(target) {
  return target instanceof Element && target.closest('input, textarea, select, [contenteditable]') !== null;
}

// Answers whether the check was saved (not when the dialog was cancelled or the save failed).
async function saveCheck() {
  if (shown && !canSave(shown)) {
    showToast(NOTHING_TO_SAVE, true);
    return;
  }
  setBusy(1);
  try {
    const answer = await commands.save();
    if (answer) {
      showToast(answer.format === 'csv'
        ? `Saved the findings as ${answer.name}.`
        : `Saved ${answer.name}. It keeps a copy of your schedule file, so that it opens here again where you left off.`, false);
      return true;
    }
    return false;
  } catch (reason) {
    showToast(`Couldn't save: ${errorText(reason)}`, true);
    return false;
  } finally {
    setBusy(-1);
  }
}

// Opens a dialog with the focus on its safe button (the one marked autofocus), whatever the
// engine's own choice would be.
function showDialog(id) {
  const dialog = $(id);
  dialog.showModal();
  const safe = dialog.querySelector('[autofocus]');
  if (safe) safe.focus();
}

// The example replaces the check on screen; a check with work no file holds is asked about first, by
// the native side, as opening and pasting are (null when the user keeps the check).
function showExample() {
  runCommand(commands.example(), onNewSchedule);
}

// An action that replaces the check waits while a dialog of the page is open, and runs once it is
// closed; asked for again meanwhile, it runs once, as last asked for. Answers whether it waits.
const waitingForDialog = new Map();
function whenNoDialog(name, action) {
  const open = document.querySelector('dialog[open]');
  if (!open) {
    action();
    return false;
  }
  const waiting = waitingForDialog.has(name);
  waitingForDialog.set(name, action);
  if (waiting) return true;
  open.addEventListener('close', () => {
    const next = waitingForDialog.get(name);
    waitingForDialog.delete(name);
    if (next) whenNoDialog(name, next);
  }, { once: true });
  return true;
}

// A file dropped on the window is held by the native side until the page asks for it: it waits as
// Ctrl+O does, and the page says which file opens once the dialog is closed. A later drop takes the
// place of one still waiting, and the page says that too.
let dropWaiting = null;
function onDrop(drop) {
  const earlier = waitingForDialog.has('drop') ? dropWaiting : null;
  const waits = whenNoDialog('drop', () => {
    dropWaiting = null;
    inTurn(() => runCommand(commands.openDropped(drop.drop), onNewSchedule, 'Opening…'));
  });
  if (!waits) return;
  dropWaiting = drop;
  showToast(earlier && earlier.name !== drop.name
    ? `I'll open “${drop.name}” once you close this, instead of “${earlier.name}”.`
    : `I'll open “${drop.name}” once you close this.`, false);
}

async function showAbout() {
  const about = await commands.about();
  const hasModel = about.model_name !== '';
  // replaceChildren would write a left-out item as the text "null": they are taken out first.
  $('about-body').replaceChildren(...[
    el('p', null, `${PRODUCT} ${about.version}, a free tool from ${MAKER}.`),
    el('p', null, MAKER_WEB),
    el('p', { class: 'privacy' },
      'Nothing leaves this computer. The app has no internet code at all. To check, turn Wi-Fi off: everything still works.'),
    el('h3', null, hasModel ? 'Smart matching' : 'Unsure names and sites'),
    el('p', null, about.model_status),
    hasModel ? el('p', null, `Model: ${about.model_name} (license: ${about.model_license})`) : null,
    about.built_with_llama ? el('p', null, 'Built with Llama.') : null,
    el('h3', null, 'Licenses'),
    el('p', null, `${PRODUCT} is built with:`),
    el('ul', { class: 'components' }, [
      ...about.components.map((c) => el('li', null, `${c.name}: ${c.license}`)),
      about.built_with_llama ? el('li', null, 'llama.cpp: MIT License') : null,
      hasModel ? el('li', null, `${about.model_name}: ${about.model_license}`) : null,
    ].filter(Boolean)),
    el('p', null, about.licenses_folder
      ? `Their full license texts are in the folder ${about.licenses_folder}.`
      : 'Their full license texts are not beside this copy of the program.'),
  ].filter(Boolean));
  showDialog('about-dialog');
}

async function showDiagnostics() {
  const text = await commands.diagnostics();
  $('diag-text').textContent = text;
  $('about-dialog').close();
  showDialog('diag-dialog');
}

async function saveDiagnostics() {
  try {
    const name = await commands.saveDiagnostics($('diag-text').textContent);
    if (name === null || name === undefined) return;
    $('diag-dialog').close();
    showToast(`Saved ${name}.`, false);
  } catch (reason) {
    showToast(`Couldn't save: ${errorText(reason)}`, true);
  }
}

// The first and the last element Tab stops at within the open dialog or the page. Only the ends
// are looked at: an editor of a large table holds thousands of inputs.
function tabEnds(scope) {
  const candidates = scope.querySelectorAll('a[href], button, input, select, textarea, summary, [tabindex]');
  const stops = (node) => node.tabIndex >= 0 && !node.disabled && node.getClientRects().length > 0
    && (scope !== document || node.closest('dialog') === null);
  let first = 0;
  while (first < candidates.length && !stops(candidates[first])) first += 1;
  if (first === candidates.length) return null;
  let last = candidates.length - 1;
  while (!stops(candidates[last])) last -= 1;
  return { first: candidates[first], last: candidates[last] };
}

// Tab past the last control starts again at the first (Shift+Tab the other way round), instead of
// stopping on the window itself, where the focus is nowhere to be seen.
function keepTabInside(event) {
  if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
  const ends = tabEnds(document.querySelector('dialog[open]') ?? document);
  if (!ends) return;
  const { first, last } = ends;
  const active = document.activeElement;
  if (event.shiftKey ? active === first : active === last) {
    event.preventDefault();
    (event.shiftKey ? last : first).focus();
  }
}

function wireControls() {
  window.addEventListener('resize', markWideGrids);
  $('open').addEventListener('click', openSchedule);
  $('paste').addEventListener('click', openPasteDialog);
  $('paste-text').addEventListener('input', () => {
    $('paste-problem').hidden = true;
  });
  // A paste of many rows would take the web view minutes to lay out as text in the box: it is
  // checked at once instead, as the same rows opened from a file are.
  $('paste-text').addEventListener('paste', (event) => {
    const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    if (text.length < LARGE_PASTE_CHARS) return;
    event.preventDefault();
    const box = $('paste-text');
    const whole = box.value.slice(0, box.selectionStart) + text + box.value.slice(box.selectionEnd);
    box.value = '';
    $('paste-dialog').close();
    checkPasted(whole);
  });
  $('paste-go').addEventListener('click', () => {
    const text = $('paste-text').value;
    if (text.trim() === '') {
      $('paste-problem').hidden = false;
      $('paste-text').focus();
      return;
    }
    $('paste-dialog').close();
    checkPasted(text);
  });
  document.addEventListener('paste', (event) => {
    if (isTextField(event.target)) return;
    const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    if (text.trim() === '') return;
    event.preventDefault();
    whenNoDialog('paste', () => checkPasted(text));
  });
  $('save').addEventListener('click', saveCheck);
  $('example').addEventListener('click', showExample);
  $('next-open').addEventListener('click', openSchedule);
  $('table-toggle').addEventListener('click', () => {
    tableOpen = !tableOpen;
    if (shown) keepFocus(() => renderTable(true));
  });
  $('about').addEventListener('click', showAbout);
  $('diag-button').addEventListener('click', showDiagnostics);
  $('diag-save').addEventListener('click', saveDiagnostics);
  for (const button of document.querySelectorAll('[data-close]')) {
    button.addEventListener('click', () => button.closest('dialog').close());
  }
  document.addEventListener('keydown', keepTabInside);
  document.addEventListener('keydown', (event) => {
    if (!event.metaKey && !event.ctrlKey) return;
    const letter = event.key.toLowerCase();
    if (letter === 'o') {
      event.preventDefault();
      whenNoDialog('open', openSchedule);
    } else if (letter === 's') {
      event.preventDefault();
      saveCheck();
    }
  });
}

// ---------------------------------------------------------------------------------------------
// Events and start

// What a schedule was read as, without the refresh's number and state: two reports of one file
// that was not changed have the same signature.
// Kept per report, so the one shown is not written out again for every report pushed after it.
const signatures = new WeakMap();
function scheduleSignature(report) {
  let signature = signatures.get(report);
  if (signature === undefined) {
    signature = JSON.stringify([report.name, report.error ?? null, report.notes, report.reading, report.week]);
    signatures.set(report, signature);
  }
  return signature;
}

function listenToEvents() {
  const bridge = window.crewlark;
  bridge.listen('report', (report) => {
    // A pushed report of another name is a new schedule; so is one of the same name that reads
    // otherwise (the file changed on disk and was dropped again), unless it is the smart matching's
    // second look at the schedule shown. It resets the page only once the rule has taken it.
    acceptReport(report, (taken) => {
      if (!shown || taken.name !== shown.name
        || (taken.smart !== 'done' && scheduleSignature(taken) !== scheduleSignature(shown))) {
        onNewSchedule(taken);
      }
    });
  });
  bridge.listen('problem', (text) => showToast(errorText(text), true));
  // Something worth knowing that went right, such as the first of several dropped files opening.
  bridge.listen('notice', (text) => showToast(errorText(text), false));
  bridge.listen('drag', (over) => {
    $('drop-overlay').hidden = !over;
  });
  bridge.listen('drop', onDrop);
  bridge.listen('model', () => {
    if (shown) renderStatus(shown);
  });
}

function reportPageError(message) {
  // The report itself must not fail into another report.
  commands.pageError(message).catch(() => {});
}

window.addEventListener('error', (event) => {
  reportPageError(`${event.message} at ${event.filename || import.meta.url}:${event.lineno}`);
});
window.addEventListener('unhandledrejection', (event) => {
  reportPageError(errorText(event.reason));
});

async function start() {
  document.title = PRODUCT;
  $('brand-from').textContent = `a free tool from ${MAKER}`;
  wireControls();
  listenToEvents();
  appMode = await commands.mode();
  // An event may have brought a newer report meanwhile; then this one is not shown.
  acceptReport(await commands.start());
  if (appMode && appMode.selfTest) {
    await commands.selfTestDone({
      flags: document.querySelectorAll('[data-flag]').length,
      questions: document.querySelectorAll('[data-question]').length,
      people: document.querySelectorAll('[data-person-row]').length,
    });
  }
}

start();
