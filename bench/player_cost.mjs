#!/usr/bin/env node
// What the scrolling ticker costs the page it sits on: main-thread time per second of wall
// time (chromium's TaskDuration metric), for the player and, in the same run, for a page
// that scrolls the same entries with a plain CSS animation. The ratio player / marquee is the
// figure to watch; the absolute numbers depend on the machine.
// Run: node bench/player_cost.mjs [entries] [seconds per round] [scrollpause] [rounds]
// (needs `npm ci` in tests/web first).
import fs from 'node:fs';
import path from 'node:path';
import { embedPage, launchBrowser, outputSet, settingsText, startPhp } from '../tests/web/lib/harness.mjs';

const count = Number(process.argv[2] || 20);
const seconds = Number(process.argv[3] || 8);
const scrollpause = process.argv[4] || '0';
const rounds = Number(process.argv[5] || 3);
const scrollspeed = 30; // 40 px/s

const entries = Array.from({ length: count }, (_, i) => ({
    title: `Headline number ${i}`,
    author: 'Desk',
    date: '09 Dec 2026  3:05 pm',
    text: `Some <b>bold</b> text of entry ${i} with a <a href="http://example.test/${i}">link</a>.`,
}));

function escape(text) {
    return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

function news() {
    const items = entries.map((e) => `<item>\r\n<title>${escape(e.title)}</title>\r\n<author>${e.author}</author>\r\n`
        + `<pubDate>${e.date}</pubDate>\r\n<description>${escape(e.text)}</description>\r\n</item>\r\n`).join('');
    return `<?xml version="1.0"?>\r\n<rss version="2.0">\r\n<channel>\r\n${items}</channel>\r\n</rss>\r\n`;
}

// The same entries in the same box, two copies moved by one infinite CSS animation.
function marqueePage() {
    const copy = entries.map((e) => `<div class="e"><div class="t">${escape(e.title)}</div><div class="a">${e.author}</div>`
        + `<div class="d">${e.date}</div><div class="x">${e.text}</div></div>`).join('');
    const duration = (count * 70) / (1200 / scrollspeed);
    return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>m</title><style>
body{margin:0;padding:40px}
.box{position:relative;width:298px;height:198px;overflow:hidden;border:1px dashed #808080;background:#ffffe0}
.strip{position:absolute;left:0;top:0;will-change:transform;animation:up ${duration}s linear infinite}
.e{padding:6px 10px;width:298px;font:8pt Arial,sans-serif}.e>*+*{margin-top:4px}
.t{font:bold 12pt Arial,sans-serif;color:#800000}.a{color:#008000}.d{font-style:italic}.x{font:9pt "Courier New",monospace}
@keyframes up{from{transform:translateY(0)}to{transform:translateY(-50%)}}
</style></head><body><div class="box"><div class="strip"><div>${copy}</div><div aria-hidden="true">${copy}</div></div></div></body></html>`;
}

const settings = settingsText({ newsurl1: 'my.txt', newsurl2: '', scrollspeed: String(scrollspeed), scrollpause });
const playerPage = embedPage('my', 300, 200).replace('margin:0', 'margin:0;padding:40px');
const dir = outputSet({ settings, files: { 'my.txt': news(), 'my.html': playerPage } });
fs.writeFileSync(path.join(dir, 'marquee.html'), marqueePage());

const php = await startPhp(dir);
const browser = await launchBrowser();

// Main-thread milliseconds per second of wall time while the page scrolls.
async function cost(file) {
    const page = await browser.newPage();
    try {
        await page.goto(`${php.url}${file}`);
        if (file === 'my.html') {
            await page.waitForFunction(() => document.querySelector('.velmora-rovanel').dataset.state === 'running', null,
                                       { timeout: 60000 });
        }
        await page.waitForTimeout(1000);
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Performance.enable');
        const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
        const t0 = await task();
        const w0 = performance.now();
        await page.waitForTimeout(seconds * 1000);
        const t1 = await task();
        const w1 = performance.now();
        await cdp.detach();
        return ((t1 - t0) * 1000) / ((w1 - w0) / 1000);
    } finally {
        await page.close();
    }
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

try {
    const player = [];
    const marquee = [];
    // Alternating rounds, so that a busy moment of the machine falls on both.
    for (let i = 0; i < rounds; i++) {
        player.push(await cost('my.html'));
        marquee.push(await cost('marquee.html'));
    }
    const p = median(player);
    const m = median(marquee);
    console.log(`entries: ${count}, scrollspeed ${scrollspeed}, scrollpause ${scrollpause}, ${rounds} rounds of ${seconds} s`);
    console.log(`main thread, ms per second: player ${player.map((v) => v.toFixed(1)).join(' ')} (median ${p.toFixed(1)})`);
    console.log(`main thread, ms per second: CSS marquee ${marquee.map((v) => v.toFixed(1)).join(' ')} (median ${m.toFixed(1)})`);
    console.log(`ratio player / marquee: ${(p / m).toFixed(2)}`);
} finally {
    await browser.close();
    await php.stop();
}
