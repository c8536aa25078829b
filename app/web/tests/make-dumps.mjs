#!/usr/bin/env node
// node make-dumps.mjs --inspect PATH --repo DIR --out DIR
// Writes the report objects the page tests render, one JSON file per schedule, exactly as the
// application's report builder writes them (crewlark-inspect --report-object), from the engine's
// fixtures, the sample week, the page's own fixtures (markup in cells, a two-week grid, a crew of
// 300, a text message; make_fixtures.py writes the workbooks), and two schedules
// the benchmark generator writes (a 60-person grid and the 20,000-row list). When every dump is
// written it leaves the file "complete"; the page tests skip without it. A tool without
// --report-object is reported and leaves the folder empty, so the tests skip instead of failing.

import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

function option(name) {
  const at = process.argv.indexOf(name);
  if (at < 0 || at + 1 >= process.argv.length) {
    process.stderr.write('usage: node make-dumps.mjs --inspect PATH --repo DIR --out DIR\n');
    process.exit(2);
  }
  return process.argv[at + 1];
}

const inspect = option('--inspect');
const repo = option('--repo');
const out = option('--out');
const fixtures = path.join(repo, 'core', 'tests', 'fixtures');
const generated = path.join(out, 'schedules');
const pageFixtures = path.join(repo, 'app', 'web', 'tests', 'fixtures');

// name: the dump's file name; args: the tool's arguments before the file; file: the schedule.
const DUMPS = [
  { name: 'example', args: ['--example', '--today', '2026-10-10'] },
  { name: 'week', args: ['--today', '2025-03-12'], file: path.join(repo, 'samples', 'week.csv') },
  { name: 'week_grid', args: ['--today', '2025-03-10'], file: path.join(fixtures, 'week_grid.csv') },
  { name: 'empty', args: [], file: path.join(fixtures, 'empty.csv') },
  { name: 'chris', args: ['--today', '2026-03-01'], file: path.join(fixtures, 'qa_check_chris.csv') },
  { name: 'subs', args: ['--today', '2026-03-01'], file: path.join(fixtures, 'qa_check_subs.csv') },
  { name: 'jobs', args: ['--today', '2026-03-01'], file: path.join(fixtures, 'qa_check_jobs.csv') },
  { name: 'spellings', args: ['--today', '2026-03-01'], file: path.join(fixtures, 'qa_check_spellings.csv') },
  // A question answered No, kept in the session's answers.
  {
    name: 'answered',
    args: ['--today', '2026-03-01', '--answer', 'same_person:mike|mike johnson=no'],
    file: path.join(fixtures, 'qa_check_spellings.csv'),
  },
  { name: 'sheets', args: ['--today', '2025-03-12'], file: path.join(fixtures, 'layout_sheets.xlsx') },
  { name: 'close_call', args: ['--today', '2025-03-12'], file: path.join(fixtures, 'layout_close_call.csv') },
  { name: 'weekday', args: ['--today', '2025-03-12'], file: path.join(fixtures, 'layout_weekday_mismatch.csv') },
  // The same weekday question answered No: no longer open, listed among the answers.
  {
    name: 'weekday_answered',
    args: ['--today', '2025-03-12', '--answer', 'weekday_mismatch:sat 3/14=no'],
    file: path.join(fixtures, 'layout_weekday_mismatch.csv'),
  },
  { name: 'person_by_day', args: ['--today', '2025-03-12'], file: path.join(fixtures, 'layout_person_by_day.csv') },
  { name: 'markup', args: ['--today', '2025-03-10'], file: path.join(pageFixtures, 'markup.csv') },
  { name: 'days_down', args: ['--today', '2025-03-12'], file: path.join(fixtures, 'layout_day_by_person.csv') },
  { name: 'calendar', args: ['--today', '2026-03-04'], file: path.join(fixtures, 'layout_calendar.csv') },
  { name: 'two_weeks', args: ['--today', '2026-03-04'], file: path.join(pageFixtures, 'two_weeks.xlsx') },
  { name: 'crew_300', args: ['--today', '2026-03-04'], file: path.join(pageFixtures, 'crew_300.xlsx') },
  { name: 'text_message', args: ['--paste', '--today', '2026-03-04'], file: path.join(pageFixtures, 'text_message.txt') },
  // Pasted free text, read by no model: nothing was read.
  { name: 'pasted_letter', args: ['--today', '2026-10-10', '--paste'], file: path.join(fixtures, 'letter.txt') },
  // An open slot («TBD») beside a person on the same job and day.
  { name: 'open_slot', args: ['--today', '2026-03-01'], file: path.join(fixtures, 'qa_check_open.csv') },
  // The weekday question answered: the engine keeps raising it, the page lists it as answered.
  {
    name: 'weekday_answered',
    args: ['--today', '2025-03-12', '--answer', 'weekday_mismatch:sat 3/14=no'],
    file: path.join(fixtures, 'layout_weekday_mismatch.csv'),
  },
  // A sheet picked that holds no schedule.
  {
    name: 'sheet_unreadable',
    args: ['--today', '2025-03-12', '--answer', 'pick_sheet=pick:Blank'],
    file: path.join(fixtures, 'layout_sheets.xlsx'),
  },
  // What was read: days down the side, a month calendar, a Word file with a table per week.
  { name: 'two_tables', args: ['--today', '2025-03-12'], file: path.join(fixtures, 'reading_two_week_tables.docx') },
  { name: 'open_slots', args: ['--today', '2025-03-12'], file: path.join(fixtures, 'reading_open_slots.csv') },
  { name: 'one_sheet', args: ['--today', '2025-03-12'], file: path.join(fixtures, 'reading_one_sheet.xlsx') },
  { name: 'unread_cells', args: ['--today', '2025-03-12'], file: path.join(fixtures, 'reading_unread_empty_cells.xlsx') },
  { name: 'unread_rows', args: ['--today', '2025-03-12'], file: path.join(fixtures, 'reading_unread_headers_only.csv') },
  // A yearless week read on a day of another year: its dates name their year.
  { name: 'other_year', args: ['--today', '2026-12-17'], file: path.join(fixtures, 'layout_person_by_day.csv') },
  { name: 'grid-60x4w', args: ['--today', '2025-01-06'], file: path.join(generated, 'grid-60x4w.csv') },
  { name: 'list-20000', args: ['--today', '2025-01-06'], file: path.join(generated, 'list-20000.csv') },
];

function toolOffers(flag) {
  const run = spawnSync(inspect, ['--help'], { encoding: 'utf8' });
  return `${run.stdout}${run.stderr}`.includes(flag);
}

// The two larger schedules come from the benchmark's generator (its npm library is installed by
// scripts/install-deps), as csv only: a second each.
function generateSchedules() {
  const generator = path.join(repo, 'tools', 'bench', 'generate.js');
  for (const name of ['grid-60x4w', 'list-20000']) {
    if (fs.existsSync(path.join(generated, `${name}.csv`))) continue;
    execFileSync('node', [generator, generated, '--only', name, '--format', 'csv'], { stdio: 'inherit' });
  }
}

function main() {
  fs.rmSync(path.join(out, 'complete'), { force: true });
  fs.mkdirSync(out, { recursive: true });
  if (!toolOffers('--report-object')) {
    console.log(`make-dumps: ${inspect} has no --report-object yet; no report objects written, the page tests skip`);
    return;
  }
  generateSchedules();
  for (const dump of DUMPS) {
    const args = ['--report-object', ...dump.args, ...(dump.file ? [dump.file] : [])];
    const text = execFileSync(inspect, args, { maxBuffer: 1 << 28, encoding: 'utf8' });
    const report = JSON.parse(text);
    if (typeof report.generation !== 'number') throw new Error(`${dump.name}: not a report object`);
    fs.writeFileSync(path.join(out, `${dump.name}.json`), text);
  }
  fs.writeFileSync(path.join(out, 'complete'), `${DUMPS.length} report objects\n`);
  console.log(`make-dumps: ${DUMPS.length} report objects in ${out}`);
}

main();
