// What a person sees: the light and dark palettes on every mark, bar and toast, the two columns
// and the one column below 1,100 px, the sticky heads of a wide week, a page no wider than the window
// however wide or long the schedule, and screenshots (PNG) of the example week, a days-down file, a
// 30-date calendar, a two-week file, a pasted text message and the About dialog in both appearances
// at 1280 by 800 and 1000 by 700, and of the 60-person grid, for a person to look at.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  VIEWPORT, dump, emit, expectClean, openPage, release, useBrowser, withGeneration,
} from './harness.mjs';

const browser = useBrowser();

function shotsDir() {
  const folder = process.env.CREWLARK_PAGE_SCREENSHOTS ?? path.join(process.cwd(), 'screenshots');
  fs.mkdirSync(folder, { recursive: true });
  return folder;
}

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

const SIZES = [VIEWPORT, { width: 1000, height: 700 }];

// Everything that could stick out: the page itself, each panel, each picker in its panel; and
// whether a grid wider than its box has a scroll bar that takes room (one that only shows on
// hover hides that the week goes on).
function overflow() {
  const root = document.documentElement;
  const outside = [];
  for (const panel of document.querySelectorAll('.panel')) {
    const box = panel.getBoundingClientRect();
    if (box.right > root.clientWidth + 0.5) outside.push(panel.id);
    // Controls inside a scroll box may lie beyond its edge: that is what it scrolls to.
    for (const control of panel.querySelectorAll('select, button')) {
      if (control.closest('.scroll')) continue;
      const own = control.getBoundingClientRect();
      if (own.width > 0 && own.right > box.right + 0.5) outside.push(`${panel.id} ${control.dataset.key ?? control.textContent}`);
    }
  }
  const bars = ['grid-body', 'jobs-body'].map((id) => {
    const body = document.getElementById(id);
    return { id, wide: body.scrollWidth > body.clientWidth, bar: body.offsetHeight - body.clientHeight };
  });
  return { pageWidth: root.scrollWidth, windowWidth: root.clientWidth, outside, bars };
}

test('nothing is wider than the window; a week wider than its panel shows a scroll bar', async () => {
  for (const name of ['calendar', 'two_weeks', 'crew_300', 'days_down', 'close_call', 'chris']) {
    for (const size of SIZES) {
      const page = await openPage(browser, dump(name), { context: { viewport: size } });
      const seen = await page.evaluate(overflow);
      const where = `${name} at ${size.width}`;
      assert.ok(seen.pageWidth <= seen.windowWidth, `${where}: the page is ${seen.pageWidth} px wide`);
      assert.deepEqual(seen.outside, [], where);
      for (const { id, wide, bar } of seen.bars) if (wide) assert.ok(bar >= 8, `${where}: ${id} shows no scroll bar`);
      if (name === 'calendar' || name === 'two_weeks') assert.ok(seen.bars[0].wide, `${where}: the week is wider than its panel`);
    }
  }
});

test('a big crew: the page ends at its last panel and the toolbar stays in reach', async () => {
  const crew = dump('crew_300');
  assert.ok(crew.week.people.length >= 300);
  for (const size of SIZES) {
    const page = await openPage(browser, crew, { context: { viewport: size } });
    await page.keyboard.press('End');
    await page.waitForFunction(() => Math.abs(window.scrollY + window.innerHeight - document.documentElement.scrollHeight) < 2);
    const seen = await page.evaluate(() => {
      const last = Math.max(...[...document.querySelectorAll('.panel')].map((p) => p.getBoundingClientRect().bottom));
      return {
        gap: document.documentElement.scrollHeight - (last + window.scrollY),
        lastBottom: last,
        toolbarTop: document.querySelector('.toolbar').getBoundingClientRect().top,
        height: window.innerHeight,
      };
    });
    assert.ok(seen.gap <= 40, `${size.width}: ${seen.gap} px of page after the last panel`);
    assert.ok(seen.lastBottom <= seen.height, `${size.width}: End shows the last panel`);
    assert.equal(seen.toolbarTop, 0, `${size.width}: the toolbar stays at the top`);
    await expectClean(page, assert);
  }
});

test('a new schedule starts scrolled to its start, its folds closed', async () => {
  const subs = dump('subs');
  const weeks = dump('two_weeks');
  const page = await openPage(browser, withGeneration(subs, 1), { context: { viewport: { width: 1000, height: 700 } } });
  await page.click('details.info summary');
  await emit(page, 'report', withGeneration(weeks, 2));
  await page.evaluate(() => {
    document.getElementById('grid-body').scrollLeft = 700;
    window.scrollTo(0, 600);
  });
  // Another file dropped, and then the same two-week file, changed on disk, dropped again.
  const changed = structuredClone(subs);
  changed.week.people[0].cells[0].items = ['Harbor Plaza'];
  for (const [report, generation] of [[subs, 3], [changed, 4], [weeks, 5]]) {
    await emit(page, 'report', withGeneration(report, generation));
    const seen = await page.evaluate(() => ({
      left: document.getElementById('grid-body').scrollLeft,
      top: window.scrollY,
      open: [...document.querySelectorAll('details')].filter((d) => d.open).length,
    }));
    assert.deepEqual(seen, { left: 0, top: 0, open: 0 }, `${report.name}, generation ${generation}`);
    await page.evaluate(() => {
      document.getElementById('grid-body').scrollLeft = 700;
      const fold = document.querySelector('details');
      if (fold) fold.open = true;
    });
  }
  await expectClean(page, assert);
});

test('the layout picker shows its whole choice at 1,280 px and at 1,000 px', async () => {
  for (const width of [1280, 1000]) {
    const page = await openPage(browser, dump('close_call'), { context: { viewport: { width, height: 800 } } });
    const fit = await page.$eval('[data-key="layout"]', (select) => {
      // The chosen text set in the picker's own font, against the room the picker has for it.
      const style = getComputedStyle(select);
      const probe = document.createElement('span');
      probe.style.font = style.font;
      probe.style.position = 'absolute';
      probe.style.whiteSpace = 'pre';
      probe.textContent = select.value;
      document.body.append(probe);
      const text = probe.getBoundingClientRect().width;
      probe.remove();
      const panel = select.closest('section').getBoundingClientRect();
      const box = select.getBoundingClientRect();
      return { text, room: box.width - 24, inside: box.right <= panel.right + 0.5 };
    });
    assert.ok(fit.text <= fit.room, `${width} px: ${fit.text} px of text in ${fit.room} px`);
    assert.ok(fit.inside, `${width} px: the picker stays inside its panel`);
    await expectClean(page, assert);
  }
});

test('the checking sign stays in view with the page scrolled down, beside the toolbar', async () => {
  const grid = dump('grid-60x4w');
  const page = await openPage(browser, grid, { clock: true, answers: { set_workdays: { hold: true } } });
  await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
  await page.click('[data-key="day-6"]');
  await page.clock.runFor(600);
  const place = await page.evaluate(() => {
    const sign = document.getElementById('checking-sign').getBoundingClientRect();
    const bar = document.querySelector('.toolbar').getBoundingClientRect();
    return { top: sign.top, bottom: sign.bottom, barBottom: bar.bottom, scrolled: window.scrollY, height: innerHeight };
  });
  assert.ok(place.scrolled > 0, 'the page is scrolled');
  assert.ok(place.top >= place.barBottom && place.bottom <= place.height, JSON.stringify(place));
  await page.screenshot({ path: path.join(shotsDir(), 'checking-sign.png') });
  await release(page, 'set_workdays', { value: withGeneration(grid, grid.generation + 1) });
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

// Screenshots for a person to look at, light and dark, at both sizes: the example week, a days-down
// file, a 30-date calendar, a two-week file, a pasted text message and the About dialog; and the
// 60-person grid at the window's starting size.
const SHOTS = [
  { name: 'example', report: 'example' },
  { name: 'days-down', report: 'days_down' },
  { name: 'calendar-30', report: 'calendar' },
  { name: 'two-weeks', report: 'two_weeks' },
  { name: 'text-message', report: 'text_message' },
  { name: 'about', report: 'example', about: true },
];

test('screenshots of each kind of schedule and the About dialog, light and dark, at two sizes', async () => {
  const folder = shotsDir();
  const written = [];
  const shoot = async (file, report, options, about) => {
    const page = await openPage(browser, dump(report), options);
    await page.evaluate(() => document.fonts.ready);
    if (about) {
      await page.click('#about');
      await page.waitForSelector('#about-dialog[open]');
    }
    await page.screenshot({ path: file });
    written.push(file);
    await expectClean(page, assert);
  };
  for (const scheme of ['light', 'dark']) {
    for (const shot of SHOTS) {
      for (const size of SIZES) {
        const file = path.join(folder, `${shot.name}-${scheme}-${size.width}x${size.height}.png`);
        await shoot(file, shot.report, { context: { colorScheme: scheme, viewport: size } }, shot.about);
      }
    }
    await shoot(path.join(folder, `grid-60x4w-${scheme}.png`), 'grid-60x4w', { context: { colorScheme: scheme } });
  }
  for (const file of written) assert.ok(fs.statSync(file).size > 10000, file);
  console.log(`screenshots: ${written.join(' ')}`);
});
