#!/usr/bin/env node
// Time to first movement: from opening the page to the first frame in which the ticker's strip
// has moved, for the player and, alternately in the same run, for its anchor: a minimal script
// ticker that fetches the same news file, parses it, builds two copies of the entries and moves
// them with one animation. Each pair gives a ratio player / anchor; the figure printed is the
// median of those ratios, at 20 and at 5,000 entries of about 1 KB. Target: at most 1.2. A second
// anchor first reads the settings file for the news file's name, as the player must, and then does
// the same: the ratio to it shows what is the player's own. Then, once per size, the player's
// frame intervals while it scrolls and its script heap.
// Run: node bench/player_scroll.mjs [rounds=5] [sizes=20,5000]
// (needs `npm ci` in tests/web first).
import fs from 'node:fs';
import path from 'node:path';
import { embedPage, launchBrowser, outputSet, settingsText, startPhp } from '../tests/web/lib/harness.mjs';

const rounds = Number(process.argv[2] || 5);
const sizes = (process.argv[3] || '20,5000').split(',').map(Number);

function escape(text) {
    return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

const filler = 'Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et '
    + 'dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea '
    + 'commodo consequat. Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla. ';

function news(count) {
    const items = [];
    for (let i = 0; i < count; i++) {
        const text = `<p>Some <b>bold</b> text of entry ${i} with a <a href="http://example.test/${i}">link</a>.</p>`
            + `<p>${filler}${filler}</p>`;
        items.push(`<item>\r\n<title>Headline number ${i}</title>\r\n<author>Desk</author>\r\n<pubDate>09 Dec 2026  3:05 pm</pubDate>\r\n`
            + `<description>${escape(text)}</description>\r\n</item>\r\n`);
    }
    return `<?xml version="1.0"?>\r\n<rss version="2.0">\r\n<channel>\r\n${items.join('')}</channel>\r\n</rss>\r\n`;
}

// The anchor: a page that embeds a script file, as the player's page does, which fetches the
// news, parses it, builds two copies of the entries and starts one animation of the strip.
const minimalPage = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>m</title><style>
.box{position:relative;width:300px;height:200px;overflow:hidden;background:#ffffe0}
.strip{position:absolute;left:0;top:0;width:298px;will-change:transform}
.e{padding:6px 10px;font:8pt Arial,sans-serif;overflow:hidden}.e>*+*{margin-top:4px}
.t{font:bold 12pt Arial,sans-serif;color:#800000}.x{font:9pt "Courier New",monospace}
</style></head><body style="margin:0"><div class="box"></div>\r\n<script src="minimal.js"></script></body></html>`;
const minimalScript = `fetch('my.txt').then((r) => r.text()).then((text) => {
    const doc = new DOMParser().parseFromString(text, 'application/xml');
    const copy = document.createElement('div');
    for (const item of doc.getElementsByTagName('item')) {
        const e = document.createElement('div');
        e.className = 'e';
        for (const [tag, cls] of [['title', 't'], ['author', 'a'], ['pubDate', 'd']]) {
            const part = document.createElement('div');
            part.className = cls;
            part.textContent = item.getElementsByTagName(tag)[0].textContent;
            e.appendChild(part);
        }
        const body = document.createElement('template');
        body.innerHTML = item.getElementsByTagName('description')[0].textContent;
        const x = document.createElement('div');
        x.className = 'x';
        x.appendChild(body.content);
        e.appendChild(x);
        copy.appendChild(e);
    }
    const strip = document.createElement('div');
    strip.className = 'strip';
    strip.append(copy, copy.cloneNode(true));
    document.querySelector('.box').appendChild(strip);
    strip.animate([{ transform: 'translateY(0)' }, { transform: 'translateY(-50%)' }],
                  { duration: ${60 * 1000}, iterations: Infinity });
});
`;

// The anchor that, like the player, learns where the news are from the settings file.
const settingsFirstScript = minimalScript.replace("fetch('my.txt')", "fetch('my.xml').then((r) => r.text())"
    + ".then((text) => fetch(new DOMParser().parseFromString(text, 'application/xml').documentElement.getAttribute('newsurl1')))");

// Watches every frame from the page's start for the first one whose strip has moved; its time
// (milliseconds since the navigation began) goes to window.__moved and to the console.
const watcher = `(() => {
    function frame(now) {
        const strip = document.querySelector('.tk-strip, .strip');
        if (strip) {
            const m = new DOMMatrix(getComputedStyle(strip).transform);
            if (m.m41 || m.m42) {
                window.__moved = now;
                console.debug('tk-moved ' + now);
                return;
            }
        }
        requestAnimationFrame(frame);
    }
    requestAnimationFrame(frame);
})();`;

const browser = await launchBrowser();
await browser.addInitScript(watcher);

// The time of the first movement, as the page reports it on its console. Nothing is run in the
// page to ask for it: the first script a test driver runs in a page sets up the driver's own
// helpers there (about 9 ms of the main thread), which would fall into the start being measured.
async function openAndWait(url) {
    const page = await browser.newPage();
    const report = page.waitForEvent('console', { predicate: (m) => m.text().startsWith('tk-moved '), timeout: 120000 });
    await page.goto(url);
    const moved = Number((await report).text().slice('tk-moved '.length));
    return { page, moved };
}

async function firstMovement(url) {
    const { page, moved } = await openAndWait(url);
    await page.close();
    return moved;
}

async function scrolling(url) {
    const { page } = await openAndWait(url);
    try {
        const frames = await page.evaluate(() => new Promise((resolve) => {
            const gaps = [];
            let last = 0;
            const end = performance.now() + 3000;
            function frame(now) {
                if (last) gaps.push(now - last);
                last = now;
                if (now < end) requestAnimationFrame(frame);
                else resolve(gaps);
            }
            requestAnimationFrame(frame);
        }));
        frames.sort((a, b) => a - b);
        const heap = await page.evaluate(() => (performance.memory ? performance.memory.usedJSHeapSize : 0));
        const mean = frames.reduce((a, b) => a + b, 0) / frames.length;
        return `frame interval mean ${mean.toFixed(1)} ms, 95th percentile ${frames[Math.floor(frames.length * 0.95)].toFixed(1)} ms, `
            + `max ${frames[frames.length - 1].toFixed(1)} ms over ${frames.length} frames; script heap ${(heap / 1048576).toFixed(1)} MiB`;
    } finally {
        await page.close();
    }
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const mid = sorted.length >> 1;
    return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

const servers = [];
try {
    const summary = [];
    const settingsFirstSummary = [];
    for (const count of sizes) {
        const settings = settingsText({ newsurl1: 'my.txt', newsurl2: '', scrollspeed: '10', scrollpause: '0' });
        const dir = outputSet({ settings, files: { 'my.txt': news(count), 'my.html': embedPage('my', 300, 200) } });
        fs.writeFileSync(path.join(dir, 'anchor.html'), minimalPage);
        fs.writeFileSync(path.join(dir, 'minimal.js'), minimalScript);
        fs.writeFileSync(path.join(dir, 'settings-first.html'), minimalPage.replace('minimal.js', 'settings-first.js'));
        fs.writeFileSync(path.join(dir, 'settings-first.js'), settingsFirstScript);
        const php = await startPhp(dir);
        servers.push(php);
        const player = [];
        const anchor = [];
        const settingsFirst = [];
        const ratios = [];
        const settingsFirstRatios = [];
        // A fresh browser's first pages pay its own start (the renderer, the font caches, the
        // compile cache): one pair runs first and is not counted, or the player, which runs
        // first, would pay it alone.
        await firstMovement(`${php.url}my.html`);
        await firstMovement(`${php.url}anchor.html`);
        await firstMovement(`${php.url}settings-first.html`);
        for (let i = 0; i < rounds; i++) {
            player.push(await firstMovement(`${php.url}my.html`));
            anchor.push(await firstMovement(`${php.url}anchor.html`));
            settingsFirst.push(await firstMovement(`${php.url}settings-first.html`));
            ratios.push(player[i] / anchor[i]);
            settingsFirstRatios.push(player[i] / settingsFirst[i]);
        }
        const size = (fs.statSync(path.join(dir, 'my.txt')).size / 1048576).toFixed(1);
        console.log(`${count} entries (${size} MiB): first movement, player ${player.map((v) => v.toFixed(0)).join(' ')} ms, `
                    + `minimal ticker ${anchor.map((v) => v.toFixed(0)).join(' ')} ms, `
                    + `the same reading the settings first ${settingsFirst.map((v) => v.toFixed(0)).join(' ')} ms; `
                    + `median ratio ${median(ratios).toFixed(2)}, to the one reading the settings first `
                    + `${median(settingsFirstRatios).toFixed(2)}`);
        console.log(`  player while scrolling: ${await scrolling(`${php.url}my.html`)}`);
        summary.push(`${count}: ${median(ratios).toFixed(2)}`);
        settingsFirstSummary.push(`${count}: ${median(settingsFirstRatios).toFixed(2)}`);
    }
    console.log(`time to first movement, player / minimal script ticker (median of ${rounds} pairs, by entries): `
                + `${summary.join(', ')} (target at most 1.2)`);
    console.log(`time to first movement, player / the same ticker reading the settings file first: `
                + `${settingsFirstSummary.join(', ')}`);
} finally {
    await browser.close();
    for (const php of servers) await php.stop();
}
