// The launches of one scenario and their directives, read as tests/scenarios/run_scenario.sh reads
// them: NAME.scn, NAME.2.scn ... each with `# args:`, `# fixture:`, `# exit:` and `# needs:` lines.
import { existsSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { basename, join } from 'node:path';

export function launchesOf(first) {
  const dir = join(first, '..');
  const base = basename(first, '.scn');
  const files = [first];
  for (let n = 2; existsSync(join(dir, `${base}.${n}.scn`)); n++) files.push(join(dir, `${base}.${n}.scn`));
  return files.map((file) => {
    const launch = { file, name: basename(file), script: readFileSync(file, 'utf8'), args: [], fixture: null, exit: 0, needs: [] };
    for (const raw of launch.script.split('\n')) {
      const line = raw.trim();
      if (line === '') continue;
      if (!line.startsWith('#')) break;
      const text = line.slice(1).trim();
      const value = text.slice(text.indexOf(':') + 1).trim();
      if (text.startsWith('args:')) launch.args.push(...value.split(/\s+/).filter(Boolean));
      if (text.startsWith('fixture:')) launch.fixture = join(dir, 'fixtures', value);
      if (text.startsWith('exit:')) launch.exit = Number(value);
      if (text.startsWith('needs:')) launch.needs.push(...value.split(/\s+/));
    }
    return launch;
  });
}

// Every file of a fixture folder as [relative path, bytes].
export function fixtureFiles(folder) {
  if (!folder) return [];
  const out = [];
  const walk = (at, rel) => {
    for (const entry of readdirSync(at)) {
      const path = join(at, entry);
      if (statSync(path).isDirectory()) walk(path, rel + entry + '/');
      else out.push([rel + entry, Array.from(readFileSync(path))]);
    }
  };
  walk(folder, '');
  return out;
}
