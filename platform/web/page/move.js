// The move panel: this browser's game out as a file, a share or a code, and another device's game in
// from a file, a pasted code or a link with the code after '#'. The game's own code checks a bundle
// and replaces the saves; before it does, the panel shows both games and lets the player keep this one.
// After an import or an undo the page starts again, so that the game reads the saves it now has.
import { DATA_FOLDER } from './saves.js';

const FILE_NAME = 'yedisoru-oyun.ystasi';
// A bundle is at most 64 KiB; a file much larger is refused by the game without being read whole.
const LARGEST_FILE = 1 << 20;

function call(module, name, ...texts) {
  const pointers = texts.map((text) => {
    const size = module.lengthBytesUTF8(text) + 1;
    const p = module._malloc(size);
    module.stringToUTF8(text, p, size);
    return p;
  });
  try {
    const result = module['_' + name](...pointers);
    return typeof result === 'number' && name !== 'ys_move_can_undo' ? JSON.parse(module.UTF8ToString(result)) : result;
  } finally {
    pointers.forEach((p) => module._free(p));
  }
}

export function bytesToCode(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function codeToBytes(code) {
  const binary = atob(code.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

// The code a link carries after '#', taken out of the address bar at once so that it is neither
// bookmarked nor shared again by accident; nothing when the link has none.
export function takeCodeFromAddress() {
  const code = decodeURIComponent(location.hash.slice(1));
  if (!/^[A-Za-z0-9_-]{16,}$/.test(code)) return null;
  history.replaceState(history.state, '', location.pathname + location.search);
  return code;
}

// The browser is asked to keep the saves once the game has written one: a page that never saved has
// nothing to keep.
export function keepSavesAfterFirstSave(folder) {
  if (!folder || !navigator.storage || !navigator.storage.persist) return;
  const sync = folder.sync.bind(folder);
  let asked = false;
  folder.sync = (...args) => {
    const result = sync(...args);
    if (!asked) {
      asked = true;
      navigator.storage.persist().catch(() => {});
    }
    return result;
  };
}

function element(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes)) {
    if (key === 'text') node.textContent = value;
    else node.setAttribute(key, value);
  }
  node.append(...children);
  return node;
}

const SIDES = [
  ['altin', 'Altın'],
  ['acikKategori', 'Açık kategori'],
  ['sahipOlunanNesne', 'Sahip olunan nesne'],
  ['oynananSoru', 'Oynanan soru'],
];

export class MovePanel {
  constructor(module, folder) {
    this.module = module;
    this.folder = folder;
    this.pending = null;
    this.build();
  }

  build() {
    document.head.append(element('link', { rel: 'stylesheet', href: 'move.css' }));
    const button = (id, text) => element('button', { id, type: 'button', text });
    this.status = element('p', { id: 'tasi-durum', role: 'status' });
    this.persisted = element('p', { id: 'tasi-kalici' });
    this.codeBox = element('textarea', { id: 'tasi-kod', readonly: '', rows: '3', 'aria-label': 'Bu cihazdaki oyunun kodu' });
    this.pasteBox = element('textarea', { id: 'tasi-yapistir', rows: '3', 'aria-label': 'Başka cihazdan gelen kod',
      placeholder: 'Başka cihazdaki oyunun kodunu buraya yapıştırın' });
    this.picker = element('input', { id: 'tasi-dosya', type: 'file', accept: '.ystasi,application/octet-stream' });
    this.picker.hidden = true;
    const download = button('tasi-indir', 'Dosya olarak indir');
    this.share = button('tasi-paylas', 'Paylaş');
    const copy = button('tasi-kopyala', 'Kodu kopyala');
    const fromFile = button('tasi-dosyadan', 'Dosyadan al');
    const fromCode = button('tasi-koddan', 'Koddan al');
    this.undo = button('tasi-geri', 'Son taşımayı geri al');
    const close = button('tasi-kapat', 'Kapat');
    this.confirmBox = element('section', { id: 'tasi-onay', 'aria-labelledby': 'tasi-onay-baslik' });
    this.confirmBox.hidden = true;
    this.dialog = element('dialog', { id: 'tasi', 'aria-labelledby': 'tasi-baslik' },
      element('h2', { id: 'tasi-baslik', text: 'Oyunu taşı' }),
      this.persisted,
      this.status,
      this.confirmBox,
      element('section', {},
        element('h3', { text: 'Bu cihazdan gönder' }),
        element('div', { class: 'tasi-dugmeler' }, download, this.share),
        this.codeBox, copy),
      element('section', {},
        element('h3', { text: 'Başka cihazdan al' }),
        element('div', { class: 'tasi-dugmeler' }, fromFile, this.undo),
        this.pasteBox, fromCode, this.picker),
      close);
    // The settings screen's move button opens it (page.openMove); a link with a game opens it too.
    document.body.append(this.dialog);
    close.addEventListener('click', () => this.dialog.close());
    download.addEventListener('click', () => this.download());
    this.share.addEventListener('click', () => this.shareFile());
    copy.addEventListener('click', () => this.copyCode());
    fromFile.addEventListener('click', () => this.picker.click());
    this.picker.addEventListener('change', () => this.readPicked());
    fromCode.addEventListener('click', () => this.preview(this.pasteBox.value));
    this.undo.addEventListener('click', () => this.undoLast());
  }

  say(text) {
    this.status.textContent = text;
  }

  async open() {
    const exported = call(this.module, 'ys_move_export', DATA_FOLDER);
    this.code = exported.ok ? exported.code : '';
    this.codeBox.value = exported.ok ? exported.code : exported.message;
    this.share.hidden = !this.canShare();
    this.undo.disabled = call(this.module, 'ys_move_can_undo', DATA_FOLDER) === 0;
    this.persisted.textContent = 'Tarayıcının kayıtları saklayıp saklamayacağı soruluyor…';
    if (!this.dialog.open) this.dialog.showModal();
    let kept = false;
    try {
      kept = !!(navigator.storage && navigator.storage.persisted && (await navigator.storage.persisted()));
    } catch {
      kept = false;
    }
    this.persisted.textContent = kept
      ? 'Bu tarayıcı kayıtlarınızı kalıcı olarak saklıyor.'
      : 'Bu tarayıcı kayıtlarınızı kalıcı saklamayı kabul etmedi: yer darlığında silebilir. Oyununuzu bir dosyaya kaydedin.';
  }

  bundleFile() {
    return new File([codeToBytes(this.code)], FILE_NAME, { type: 'application/octet-stream' });
  }

  canShare() {
    try {
      return !!this.code && !!navigator.canShare && navigator.canShare({ files: [this.bundleFile()] });
    } catch {
      return false;
    }
  }

  download() {
    if (!this.code) return this.say(this.codeBox.value);
    const url = URL.createObjectURL(this.bundleFile());
    const link = element('a', { href: url, download: FILE_NAME });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    this.say('Oyun ' + FILE_NAME + ' olarak indirildi.');
  }

  async shareFile() {
    try {
      await navigator.share({ files: [this.bundleFile()], title: 'Yedi Soru oyunum' });
    } catch (e) {
      if (e && e.name !== 'AbortError') this.say('Paylaşılamadı: ' + (e.message || e));
    }
  }

  async copyCode() {
    if (!this.code) return this.say(this.codeBox.value);
    try {
      await navigator.clipboard.writeText(this.code);
      this.say('Kod kopyalandı.');
    } catch {
      this.codeBox.select();
      this.say('Kodu seçip kopyalayın.');
    }
  }

  async readPicked() {
    const file = this.picker.files && this.picker.files[0];
    this.picker.value = '';
    if (!file) return;
    const bytes = new Uint8Array(await file.slice(0, LARGEST_FILE + 1).arrayBuffer());
    this.preview(bytesToCode(bytes));
  }

  // Both games side by side; nothing changes until the player takes the other one.
  preview(code) {
    if (!this.dialog.open) this.open();
    const answer = call(this.module, 'ys_move_preview', DATA_FOLDER, code.trim());
    if (!answer.ok) {
      this.confirmBox.hidden = true;
      return this.say(answer.message);
    }
    this.pending = code.trim();
    const cell = (side, key) => element('td', { text: side.empty ? '—' : String(side[key]) });
    const rows = SIDES.map(([key, label]) =>
      element('tr', {}, element('th', { scope: 'row', text: label }), cell(answer.here, key), cell(answer.incoming, key)));
    const take = element('button', { id: 'tasi-al', type: 'button', text: 'Gelen oyunu al' });
    const keep = element('button', { id: 'tasi-koru', type: 'button', text: 'Bu cihazdaki oyunu koru' });
    this.confirmBox.replaceChildren(
      element('h3', { id: 'tasi-onay-baslik', text: 'Hangi oyun kalsın?' }),
      element('table', {},
        element('thead', {}, element('tr', {}, element('td'),
          element('th', { scope: 'col', text: 'Bu cihazdaki' }), element('th', { scope: 'col', text: 'Gelen' }))),
        element('tbody', {}, ...rows)),
      element('p', { text: 'Gelen oyunu alırsanız bu cihazdaki oyun bir kenara alınır; bu sayfadan geri alabilirsiniz.' }),
      element('div', { class: 'tasi-dugmeler' }, take, keep));
    this.confirmBox.hidden = false;
    take.addEventListener('click', () => this.replace('ys_move_import', this.pending));
    keep.addEventListener('click', () => {
      this.pending = null;
      this.confirmBox.hidden = true;
      this.say('Bu cihazdaki oyun olduğu gibi kaldı.');
    });
    take.focus();
  }

  undoLast() {
    this.replace('ys_move_undo');
  }

  // The saves are sent to the browser's storage before the page starts again with them.
  async replace(name, ...texts) {
    const answer = call(this.module, name, DATA_FOLDER, ...texts);
    this.say(answer.message);
    if (!answer.ok) return;
    this.confirmBox.hidden = true;
    this.folder.sync();
    // A reload would start from what the storage holds: until the new game is there, the page stays.
    if (!(await this.folder.settled())) {
      this.say('Oyun alındı, ama bu tarayıcıya henüz yazılamadı (depolama alanı dolu olabilir). Yeniden denenecek.');
      return;
    }
    sessionStorage.setItem('yedisoru-tasima', answer.message);
    location.reload();
  }

  // The line of an import or undo that started this page, shown once.
  showLastMove() {
    const message = sessionStorage.getItem('yedisoru-tasima');
    if (!message) return;
    sessionStorage.removeItem('yedisoru-tasima');
    this.open().then(() => this.say(message));
  }
}
