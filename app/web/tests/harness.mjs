// Runs the page in the system's headless Chromium the way the window serves it: the three files
// from a local server under the page's content-security policy (with the script's hash), and a
// stub of the page bridge installed before the page's script. The stub records every call,
// answers from report objects dumped by the real report builder, rejects with error texts when a
// test says so, and sends events.
//
// Contents:
//   pagePolicy        the policy header, with the script's SHA-256
//   servePage         a server on 127.0.0.1 for the page's files
//   launchBrowser     Chromium with the flags that keep it off the network
//   openPage          a page with the stub bridge and its first report
//   dumps             the report objects written by the dump step; useBrowser for each test file
//   stub helpers      calls, answers, events, held answers

import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export const WEB_DIR = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
export const VIEWPORT = { width: 1280, height: 800 };

const CHROMIUM = '/usr/bin/chromium';
// Without these Chromium stalls on connections this machine refuses.
const CHROMIUM_ARGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
};

// The window's policy: own origin only, the bridge's two channels, images also from data:, no
// inline style; the script directive allows the own origin and the script file's hash.
export function pagePolicy() {
  const script = fs.readFileSync(path.join(WEB_DIR, 'app.js'));
  const hash = crypto.createHash('sha256').update(script).digest('base64');
  return ["default-src 'self'", 'connect-src ipc: http://ipc.localhost', "img-src 'self' data:",
    "style-src 'self'", `script-src 'self' 'sha256-${hash}'`].join('; ');
}

export async function servePage() {
  const policy = pagePolicy();
  const server = http.createServer((request, response) => {
    const wanted = new URL(request.url, 'http://127.0.0.1').pathname;
    const name = ['/app.js', '/app.css'].includes(wanted) ? wanted.slice(1) : 'index.html';
    const headers = { 'Content-Type': CONTENT_TYPES[path.extname(name)], 'Cache-Control': 'no-store' };
    if (name === 'index.html') headers['Content-Security-Policy'] = policy;
    response.writeHead(200, headers);
    response.end(fs.readFileSync(path.join(WEB_DIR, name)));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/index.html`, close: () => server.close() };
}

// One Chromium per test file; playwright-core gives it a new, empty profile folder of its own and
// removes it on close. Each page then gets a context of its own (its own clock, colour scheme and
// time zone).
export async function launchBrowser(options = {}) {
  // Scroll bars drawn as the window draws them: whether a wide week shows one is under test.
  const browser = await chromium.launch({
    executablePath: CHROMIUM, headless: true, args: CHROMIUM_ARGS, ignoreDefaultArgs: ['--hide-scrollbars'],
  });
  const server = await servePage();
  return {
    browser,
    url: server.url,
    contextOptions: {
      viewport: VIEWPORT,
      colorScheme: options.colorScheme ?? 'light',
      timezoneId: options.timezoneId,
    },
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// ---------------------------------------------------------------------------------------------
// Dumps

export function dumpDir() {
  return process.env.CREWLARK_PAGE_DUMPS ?? '';
}

// The dump step writes one report object per fixture; it is absent when the report builder's
// tool cannot write them, and then the page tests skip.
export function dumpsAvailable() {
  const dir = dumpDir();
  return dir !== '' && fs.existsSync(path.join(dir, 'complete'));
}

export function dump(name) {
  return JSON.parse(fs.readFileSync(path.join(dumpDir(), `${name}.json`), 'utf8'));
}

const SKIP_EXIT = 77;

// The start of every page test file: skips the file (exit 77) while there are no report objects,
// else launches one Chromium before its tests and closes it after them. Returns the browser that
// openPage takes, filled in once the tests run.
export function useBrowser(options = {}) {
  if (!dumpsAvailable()) {
    console.log('skipped: no report objects were dumped (the report builder\'s tool cannot write them)');
    process.exit(SKIP_EXIT);
  }
  const browser = {};
  before(async () => { Object.assign(browser, await launchBrowser(options)); });
  after(async () => { await browser.close(); });
  return browser;
}

// ---------------------------------------------------------------------------------------------
// The stub bridge

const ABOUT = {
  version: '0.1.0',
  variant: 'off',
  model_name: '',
  model_license: '',
  model_status: "Names and sites I'm unsure of come to you as quick Yes or No questions. Sure matches show as a chip you can undo.",
  built_with_llama: false,
  components: [
    { name: 'ICU', license: 'Unicode License (ICU)' }, { name: 'PCRE2', license: 'BSD-3-Clause with the PCRE2 exception' },
    { name: 'WebKitGTK', license: 'LGPL-2.1 and BSD-2-Clause' },
  ],
  licenses_folder: '/opt/crewlark/licenses',
};

// Installed before any script of the page. `answers` maps a command to {value}, {error} or
// {hold: true}; a {queue: [...]} entry answers its items one call at a time, then its last one.
function installStub(config) {
  const listeners = new Map();
  const stub = {
    calls: [],
    answers: config.answers,
    held: [],
    violations: [],
    listenerCount(name) {
      return (listeners.get(name) ?? new Set()).size;
    },
    emit(name, payload) {
      for (const handler of listeners.get(name) ?? []) handler(structuredClone(payload));
    },
    // The same without the copy, for a payload the caller made for this one call (the benchmark
    // times the page's handlers alone).
    dispatch(name, payload) {
      for (const handler of listeners.get(name) ?? []) handler(payload);
    },
  };
  const answerFor = (command) => {
    const entry = stub.answers[command];
    if (entry === undefined) return { error: `Command ${command} not found` };
    if (entry.queue) return entry.queue.length > 1 ? entry.queue.shift() : entry.queue[0];
    return entry;
  };
  window.__stub = stub;
  window.crewlark = Object.freeze({
    invoke(command, args) {
      stub.calls.push({ command, args: structuredClone(args) });
      const answer = answerFor(command);
      if (answer.hold) {
        return new Promise((resolve, reject) => stub.held.push({ command, resolve, reject }));
      }
      if ('error' in answer) return Promise.reject(answer.error);
      return Promise.resolve(structuredClone(answer.value));
    },
    listen(name, handler) {
      if (!listeners.has(name)) listeners.set(name, new Set());
      listeners.get(name).add(handler);
      return () => listeners.get(name).delete(handler);
    },
  });
  document.addEventListener('securitypolicyviolation', (event) => {
    stub.violations.push(`${event.violatedDirective} ${event.blockedURI}`);
  });
}

// Opens the page with the stub; `first` is the report `start` answers. Returns the page once the
// first report is rendered (or at once with `waitForStart: false`).
// Earlier pages are closed first (a page in the background gets its timers throttled), unless
// the test keeps them with `keepOthers`.
export async function openPage(browser, first, options = {}) {
  if (!options.keepOthers) {
    for (const open of browser.browser.contexts()) await open.close();
  }
  const context = await browser.browser.newContext({ ...browser.contextOptions, ...(options.context ?? {}) });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  const answers = {
    app_mode: { value: { selfTest: Boolean(options.selfTest), uiTest: false, version: '0.1.0' } },
    start: { value: first },
    about: { value: ABOUT },
    page_error: { value: null },
    self_test_done: { value: null },
    ...(options.answers ?? {}),
  };
  // The browser's own clock, stopped: timers fire only as a test moves it on with runFor.
  if (options.clock) {
    const time = options.clockTime ?? new Date('2026-10-10T09:00:00');
    // Installed ten seconds early so that pausing is never in the clock's past, however long a
    // loaded machine takes between the two calls; it stops one second after `time` all the same.
    await page.clock.install({ time: new Date(time.getTime() - 9000) });
    await page.clock.pauseAt(new Date(time.getTime() + 1000));
  }
  await page.addInitScript(installStub, { answers });
  await page.goto(browser.url);
  if (options.waitForStart !== false) await page.waitForSelector('#source-name:not(:empty)');
  page.pageErrors = errors;
  return page;
}

export async function calls(page, command) {
  const all = await page.evaluate(() => window.__stub.calls);
  return command ? all.filter((c) => c.command === command) : all;
}

export async function setAnswer(page, command, answer) {
  await page.evaluate(([c, a]) => { window.__stub.answers[c] = a; }, [command, answer]);
}

export async function emit(page, name, payload) {
  await page.evaluate(([n, p]) => window.__stub.emit(n, p), [name, payload]);
}

// Answers the oldest held call of `command` with a value, or rejects it with an error text.
export async function release(page, command, outcome) {
  await page.evaluate(([c, o]) => {
    const i = window.__stub.held.findIndex((h) => h.command === c);
    const [held] = window.__stub.held.splice(i, 1);
    if ('error' in o) held.reject(o.error);
    else held.resolve(structuredClone(o.value));
  }, [command, outcome]);
}

// Nothing the page did may have reached page_error, broken the policy or logged an error.
export async function expectClean(page, assert) {
  const stub = await page.evaluate(() => ({ violations: window.__stub.violations, calls: window.__stub.calls }));
  assert.deepEqual(stub.violations, []);
  assert.deepEqual(stub.calls.filter((c) => c.command === 'page_error'), []);
  assert.deepEqual(page.pageErrors, []);
}

export function withGeneration(report, generation, smart = report.smart) {
  return { ...report, generation, smart };
}

// Opens the table editor (a new schedule starts with it folded away) and waits for its table.
export async function openEditor(page) {
  if (await page.getAttribute('#table-toggle', 'aria-expanded') !== 'true') await page.click('#table-toggle');
}
