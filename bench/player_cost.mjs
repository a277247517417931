#!/usr/bin/env node
// What the scrolling ticker costs the page it sits on: main-thread time per second of wall
// time (chromium's TaskDuration metric) while it scrolls, for the player and, alternately in
// the same run, for its anchor: a static copy of the player's own box (its style sheet, its
// laid-out entries, its canvases as pictures) moved by a CSS animation made of the player's
// own keyframes. The anchor thus does what the player asks of the browser, without the player.
// Each pair gives a ratio player / anchor; the figure printed is the median of those ratios,
// at 20 and 500 entries, without and with a headline pause. Target: at most 1.3.
// Run: node bench/player_cost.mjs [seconds per round=6] [rounds=5] [sizes=20,500] [pauses=0,20]
// (needs `npm ci` in tests/web first).
import fs from 'node:fs';
import path from 'node:path';
import { embedPage, launchBrowser, outputSet, settingsText, startPhp } from '../tests/web/lib/harness.mjs';

const seconds = Number(process.argv[2] || 6);
const rounds = Number(process.argv[3] || 5);
const sizes = (process.argv[4] || '20,500').split(',').map(Number);
const pauses = (process.argv[5] || '0,20').split(',');
const scrollspeed = 30; // 40 px/s

function escape(text) {
    return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

function news(count) {
    let items = '';
    for (let i = 0; i < count; i++) {
        const text = `Some <b>bold</b> text of entry ${i} with a <a href="http://example.test/${i}">link</a>.`;
        items += `<item>\r\n<title>Headline number ${i}</title>\r\n<author>Desk</author>\r\n`
            + `<pubDate>09 Dec 2026  3:05 pm</pubDate>\r\n<description>${escape(text)}</description>\r\n</item>\r\n`;
    }
    return `<?xml version="1.0"?>\r\n<rss version="2.0">\r\n<channel>\r\n${items}</channel>\r\n</rss>\r\n`;
}

const php = [];
const browser = await launchBrowser();

async function running(page) {
    await page.waitForFunction(() => document.querySelector('.velmora-rovanel')?.dataset.state === 'running', null,
                               { timeout: 120000 });
}

// The anchor page: the player's box as it stands, scripts gone, its strip moved by CSS.
async function anchorPage(url) {
    const page = await browser.newPage();
    try {
        await page.goto(url);
        await running(page);
        await page.waitForTimeout(300);
        return await page.evaluate(() => {
            const box = document.querySelector('.velmora-rovanel');
            const strip = box.querySelector('.tk-strip');
            const animation = strip.getAnimations()[0];
            const frames = animation.effect.getKeyframes();
            const duration = animation.effect.getTiming().duration;
            const copy = box.cloneNode(true);
            const canvases = box.querySelectorAll('canvas');
            copy.querySelectorAll('canvas').forEach((canvas, i) => {
                const img = document.createElement('img');
                img.src = canvases[i].toDataURL();
                img.style.cssText = canvas.style.cssText + ';position:absolute;left:0;top:0;display:block';
                canvas.replaceWith(img);
            });
            copy.querySelector('.tk-strip').style.transform = '';
            const keyframes = frames.map((f) => `${(f.computedOffset * 100).toFixed(6)}%{transform:${f.transform}}`).join('');
            // The player's sheet: a <style> element, or a constructed sheet where the browser has them.
            const element = document.getElementById('velmora-rovanel-style');
            const sheet = element ? element.textContent
                : [...document.adoptedStyleSheets].map((s) => [...s.cssRules].map((r) => r.cssText).join('\n')).join('\n');
            const style = sheet
                + `\n@keyframes tk-anchor{${keyframes}}`
                + `\n.velmora-rovanel .tk-strip{animation:tk-anchor ${duration}ms linear infinite;}`;
            return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>a</title><style>${style}</style></head>`
                + `<body style="margin:0;padding:40px">${copy.outerHTML}</body></html>`;
        });
    } finally {
        await page.close();
    }
}

// Main-thread milliseconds per second of wall time while the page scrolls.
async function cost(url, player) {
    const page = await browser.newPage();
    try {
        await page.goto(url);
        if (player) await running(page);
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
    const mid = sorted.length >> 1;
    return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

try {
    const summary = [];
    for (const count of sizes) {
        for (const scrollpause of pauses) {
            const settings = settingsText({ newsurl1: 'my.txt', newsurl2: '', scrollspeed: String(scrollspeed), scrollpause });
            const playerHtml = embedPage('my', 300, 200).replace('margin:0', 'margin:0;padding:40px');
            const dir = outputSet({ settings, files: { 'my.txt': news(count), 'my.html': playerHtml } });
            const server = await startPhp(dir);
            php.push(server);
            fs.writeFileSync(path.join(dir, 'anchor.html'), await anchorPage(`${server.url}my.html`));
            const player = [];
            const anchor = [];
            const ratios = [];
            // Alternating rounds, so that a busy moment of the machine falls on both.
            for (let i = 0; i < rounds; i++) {
                player.push(await cost(`${server.url}my.html`, true));
                anchor.push(await cost(`${server.url}anchor.html`, false));
                ratios.push(player[i] / anchor[i]);
            }
            const line = `${count} entries, scrollpause ${scrollpause}: player ${player.map((v) => v.toFixed(2)).join(' ')} ms/s, `
                + `anchor ${anchor.map((v) => v.toFixed(2)).join(' ')} ms/s; median ratio ${median(ratios).toFixed(2)}`;
            console.log(line);
            summary.push(`${count}/${scrollpause}: ${median(ratios).toFixed(2)}`);
            await server.stop();
        }
    }
    console.log(`main-thread time, player / CSS animation of its own layout (median of ${rounds} pairs of ${seconds} s, `
                + `entries/scrollpause): ${summary.join(', ')} (target at most 1.3)`);
} finally {
    await browser.close();
    for (const server of php) await server.stop();
}
