// Drives the window from inside: the policy, the command round trip and the events, each result
// sent back to the probe program as a "log" line.
const { invoke, listen } = window.crewlark;
const out = document.getElementById('out');
const log = (line) => { out.textContent += line + '\n'; return invoke('log', { line }); };

listen('model', (value) => log('model ' + JSON.stringify(value)));
listen('drag', (value) => log('drag ' + JSON.stringify(value)));
listen('report', (value) => log('report ' + JSON.stringify(value)));
listen('problem', (value) => log('problem ' + JSON.stringify(value)));
listen('notice', (value) => log('notice ' + JSON.stringify(value)));
// A dropped file is held until the page asks for it (this page has no dialogs to wait for); what
// opening it gives is logged as the events of a report or a problem.
listen('drop', (value) => invoke('open_dropped', { drop: value.drop }).then(
  (report) => (report === null ? log('kept ' + value.name) : log('report ' + JSON.stringify(report))),
  (error) => log('problem ' + JSON.stringify(error))));
const stop = listen('unheard', () => log('unheard event arrived'));
stop();

const attempt = async (body) => { try { await body(); return true; } catch { return false; } };

const probePolicy = async () => {
  const colour = (id) => getComputedStyle(document.getElementById(id)).color;
  const result = {
    inline_script: window.inlineRan === true,
    style_attribute: colour('styled') === 'rgb(255, 0, 0)',
    style_sheet: colour('sheet') === 'rgb(0, 128, 0)',
    eval: await attempt(() => eval('1')),
    fetch_own: await attempt(() => fetch('crewlark://app/index.html')),
    fetch_network: await attempt(() => fetch('http://127.0.0.1:9/')),
    bridge_frozen: Object.isFrozen(window.crewlark),
    bridge_replaced: await attempt(() => { 'use strict'; window.crewlark = {}; }),
    new_window: window.open('crewlark://app/other.html') !== null,
  };
  return log('policy ' + JSON.stringify(result));
};

const probeCommands = async () => {
  const echoed = await invoke('echo', { list: [1, 'é', null], text: '"quoted" \\ </script>' });
  await log('echo ' + JSON.stringify(echoed));
  await invoke('fail', { text: 'no good' }).then(
    () => log('fail resolved'), (error) => log('fail ' + typeof error + ' ' + error));
  await invoke('Echo', {}).then(() => log('missing resolved'), (error) => log('missing ' + error));
  const order = [];
  await Promise.all([
    invoke('later', { after: 'fast', tag: 'slow' }).then((r) => order.push(r.tag)),
    invoke('later', { tag: 'fast' }).then((r) => order.push(r.tag)),
  ]);
  await log('order ' + order.join(','));
};

const probeNavigation = async () => {
  location.href = 'https://example.invalid/';
  await new Promise((resolve) => setTimeout(resolve, 500));
  return log('still at ' + location.href);
};

probePolicy().then(probeCommands).then(probeNavigation).then(() => log('ready'),
  (error) => log('probe failed ' + error));
