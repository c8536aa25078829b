// What a person sees: the light and dark palettes on every mark, bar and toast, the two columns
// and the one column below 1,100 px, the sticky heads of a wide week, and screenshots (PNG, 1280 by
// 800) of the example week and the 60-person grid in both appearances for a person to look at.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  VIEWPORT, dump, emit, expectClean, openPage, useBrowser,
} from './harness.mjs';

const browser = useBrowser();

const PALETTES = {
  light: { red: 'rgb(248, 201, 196)', redInk: 'rgb(122, 18, 9)', redEdge: 'rgb(192, 57, 43)', amber: 'rgb(252, 227, 166)', amberEdge: 'rgb(183, 121, 31)', bg: 'rgb(246, 246, 244)', accent: 'rgb(11, 92, 173)' },
  dark: { red: 'rgb(92, 29, 23)', redInk: 'rgb(255, 217, 212)', redEdge: 'rgb(227, 93, 79)', amber: 'rgb(87, 65, 20)', amberEdge: 'rgb(224, 164, 58)', bg: 'rgb(23, 25, 27)', accent: 'rgb(90, 166, 240)' },
};

async function colours(page) {
  return page.evaluate(() => {
    const style = (selector) => getComputedStyle(document.querySelector(selector));
    const toast = document.getElementById('toast');
    toast.className = 'toast problem';
    toast.hidden = false;
    const focusButton = document.querySelector('[data-key="day-0"]');
    focusButton.focus();
    return {
      red: style('td.red').backgroundColor,
      redInk: style('td.red').color,
      redWeight: style('td.red').fontWeight,
      redBar: style('td.red').boxShadow,
      amber: style('td.amber').backgroundColor,
      amberBar: style('td.amber').boxShadow,
      findingBar: style('li.finding.double_booked').borderLeftColor,
      notBookedBar: style('li.finding.not_booked').borderLeftColor,
      toast: style('#toast').backgroundColor,
      toastBorder: style('#toast').borderTopColor,
      bg: style('body').backgroundColor,
      day: style('button.day[aria-pressed="true"]').backgroundColor,
    };
  });
}

for (const scheme of ['light', 'dark']) {
  test(`the ${scheme} palette colours marks, bars and toasts`, async () => {
    const report = dump('week_grid');
    const page = await openPage(browser, report, { context: { colorScheme: scheme } });
    const seen = await colours(page);
    const want = PALETTES[scheme];
    assert.equal(seen.red, want.red);
    assert.equal(seen.redInk, want.redInk);
    assert.equal(seen.redWeight, '600');
    assert.ok(seen.redBar.includes(want.redEdge) && seen.redBar.includes('4px 0px 0px 0px inset'), seen.redBar);
    assert.equal(seen.amber, want.amber);
    assert.ok(seen.amberBar.includes(want.amberEdge), seen.amberBar);
    assert.equal(seen.findingBar, want.redEdge);
    assert.equal(seen.notBookedBar, want.amberEdge);
    assert.equal(seen.toast, want.red);
    assert.equal(seen.toastBorder, want.redEdge);
    assert.equal(seen.bg, want.bg);
    assert.equal(seen.day, want.accent);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Shift+Tab');
    const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outline);
    assert.match(outline, /rgb\(255, 191, 71\) solid 3px/, 'the focus colour is the same in both');
    await expectClean(page, assert);
  });
}

test('two columns at 1,280 px, one below 1,100 px; a wide week scrolls with its heads in view', async () => {
  const page = await openPage(browser, dump('grid-60x4w'));
  const boxes = () => page.evaluate(() => ['grid-panel', 'findings-panel'].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()));
  let [grid, findings] = await boxes();
  assert.ok(findings.left > grid.right, 'side by side');
  assert.equal(Math.round(findings.width), 400);
  await page.setViewportSize({ width: 1100, height: 800 });
  [grid, findings] = await boxes();
  assert.ok(findings.top > grid.bottom, 'the side panels below');
  await page.setViewportSize(VIEWPORT);
  const scroll = await page.evaluate(() => {
    const body = document.getElementById('grid-body');
    const head = body.querySelector('tbody th');
    const date = body.querySelector('thead th:nth-child(3)');
    const before = [head.getBoundingClientRect().left, date.getBoundingClientRect().top];
    body.scrollLeft = 600;
    body.scrollTop = 400;
    const after = [head.getBoundingClientRect().left, date.getBoundingClientRect().top];
    return { wide: body.scrollWidth > body.clientWidth, before, after };
  });
  assert.ok(scroll.wide);
  assert.deepEqual(scroll.after, scroll.before);
  await expectClean(page, assert);
});

test('the drop overlay covers toolbar and panels', async () => {
  const page = await openPage(browser, dump('week_grid'));
  await emit(page, 'drag', true);
  const covered = await page.evaluate(() => {
    const hit = document.elementFromPoint(40, 30);
    return hit.closest('#drop-overlay') !== null;
  });
  assert.ok(covered);
  await expectClean(page, assert);
});

// Screenshots for a person to look at: the example week and the 60-person grid, light and dark.
test('screenshots of the example week and the 60-person grid, light and dark', async () => {
  const folder = process.env.CREWLARK_PAGE_SCREENSHOTS ?? path.join(process.cwd(), 'screenshots');
  fs.mkdirSync(folder, { recursive: true });
  const written = [];
  for (const name of ['example', 'grid-60x4w']) {
    for (const scheme of ['light', 'dark']) {
      const table = { rows: [['Name', 'Date', 'Job'], ['Ana Ruiz', '2026-10-05', 'Oak St']], why: null };
      const page = await openPage(browser, dump(name), { context: { colorScheme: scheme }, answers: { table: { value: table } } });
      await page.evaluate(() => document.fonts.ready);
      const file = path.join(folder, `${name}-${scheme}.png`);
      await page.screenshot({ path: file });
      written.push(file);
      await expectClean(page, assert);
    }
  }
  for (const file of written) assert.ok(fs.statSync(file).size > 10000, file);
  console.log(`screenshots: ${written.join(' ')}`);
});
