// A stand-in page until the real one is embedded: it shows the version and the last report.
const { invoke, listen } = window.crewlark;
const status = document.getElementById('status');
const shown = document.getElementById('event');
const drop = document.getElementById('drop');

const show = (report) => {
  shown.textContent = report && report.name ? `Opened ${report.name}` : '';
};

listen('drag', (on) => { drop.hidden = !on; });
listen('report', show);
listen('problem', (text) => { shown.textContent = text; });

invoke('app_mode', {}).then(
  (mode) => { status.textContent = `Version ${mode.version}`; return invoke('start', { todayIso: new Date().toISOString().slice(0, 10) }); },
  (error) => { status.textContent = error; }).then(show, (error) => { shown.textContent = String(error); });
