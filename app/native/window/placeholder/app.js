// A stand-in page until the real one is embedded: it shows the version and the last report, and
// in self-test mode reports the example week's counts as it received them.
const { invoke, listen } = window.crewlark;
const status = document.getElementById('status');
const shown = document.getElementById('event');
const drop = document.getElementById('drop');

const show = (report) => {
  shown.textContent = report && report.name ? `Opened ${report.name}` : '';
  return report;
};

listen('drag', (on) => { drop.hidden = !on; });
listen('report', show);
listen('problem', (text) => { shown.textContent = text; });

const begin = async () => {
  const mode = await invoke('app_mode', {});
  status.textContent = `Version ${mode.version}`;
  const report = show(await invoke('start', { todayIso: new Date().toISOString().slice(0, 10) }));
  if (mode.selfTest) {
    const rendered = { flags: report.flags.length, questions: report.questions.length, people: report.week.people.length };
    await invoke('self_test_done', { rendered });
  }
};

begin().catch((error) => {
  shown.textContent = String(error);
  invoke('page_error', { message: String(error) });
});
