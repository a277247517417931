// Pages that work on any server: the output set that the tool writes plays from a plain file
// server that sends its pages as UTF-8, whatever letters the ticker's name holds, with the
// ticker's own button images, and the box fits a narrow screen.
import assert from 'node:assert/strict';
import { execFile, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';
import { HtmlValidate } from 'html-validate';
import { embedPage, fixture, launchBrowser, outputSet, serveXml, settingsText, startFeedServer, startStaticServer, tempDir } from './lib/harness.mjs';

const cli = process.env.TK_CLI;
const skip = cli ? false : 'TK_CLI names no tickerine-cli (run through CTest)';
let browser;
const servers = [];

before(async () => { browser = await launchBrowser(); });
after(async () => {
    await Promise.all(servers.map((s) => s.stop()));
    await browser?.close();
});

async function serve(dir) {
    const server = await startStaticServer(dir);
    servers.push(server);
    return server;
}

test('a ticker saved as "Nachrichten Ü€" plays from a server that sends charset=UTF-8, with its own buttons', { skip }, async () => {
    const source = tempDir('tk-source-');
    const settings = settingsText({ newsurl1: 'my.txt', newsurl2: '', nextbutton: 'next.png', backbutton: 'next.png' });
    fs.writeFileSync(path.join(source, 'my.xml'), settings);
    fs.writeFileSync(path.join(source, 'my.txt'), fixture('my.txt'));
    fs.writeFileSync(path.join(source, 'next.png'), fixture('next.png'));
    const out = tempDir('tk-out-');
    const listed = execFileSync(cli, ['save', '--open', path.join(source, 'my.xml'), path.join(out, 'Nachrichten Ü€.xml')],
                                { encoding: 'utf8' }).split('\n').filter(Boolean).map((p) => path.basename(p));
    // The entries name a picture "x.png" that nobody made: a set that listed it could never go up whole.
    assert.deepEqual(listed, ['nachrichten Ü€.xml', 'nachrichten Ü€.html', 'nachrichten Ü€.js', 'nachrichten Ü€.php',
                              'next.png', 'nachrichten Ü€.txt']);
    const page = fs.readFileSync(path.join(out, 'nachrichten Ü€.html'), 'latin1');
    assert.ok(page.includes('<script src="nachrichten%20%C3%9C%E2%82%AC.js" data-settings="nachrichten%20%C3%9C%E2%82%AC.xml">'), page);

    const server = await serve(out);
    const tab = await browser.newPage();
    const answer = await tab.goto(`${server.url}${encodeURIComponent('nachrichten Ü€.html')}`);
    assert.equal(answer.headers()['content-type'], 'text/html; charset=UTF-8');
    await tab.waitForFunction(() => document.querySelector('.velmora-rovanel')?.dataset.state === 'running');
    const titles = await tab.$$eval('.tk-copy:first-child .tk-title', (els) => els.map((e) => e.textContent));
    assert.deepEqual(titles, ["Tom & Jerry's <show>", 'Second own entry']);
    await tab.hover('.velmora-rovanel');
    await tab.waitForFunction(() => {
        const images = [...document.querySelectorAll('.velmora-rovanel .tk-controls img')];
        return images.length === 2 && images.every((img) => img.complete && img.naturalWidth > 0);
    });
    await tab.close();
});

test('on a narrow screen the box stays within its container and keeps its design size where it fits', async () => {
    const settings = settingsText({ newsurl1: 'my.txt', newsurl2: '', mainwidth: '468', mainheight: '60',
                                    newswidth: '466', newsheight: '58', newshorz: 'true' });
    const dir = outputSet({ settings, files: { 'my.txt': fixture('my.txt'), 'index.html': embedPage('my', 468, 60) } });
    const server = await serve(dir);
    for (const [viewport, expected] of [[320, 320], [800, 468]]) {
        const tab = await browser.newPage();
        await tab.setViewportSize({ width: viewport, height: 400 });
        await tab.goto(`${server.url}index.html`);
        await tab.waitForFunction(() => document.querySelector('.velmora-rovanel')?.dataset.state === 'running');
        const sizes = await tab.evaluate(() => {
            const box = document.querySelector('.velmora-rovanel').getBoundingClientRect();
            const entry = document.querySelector('.velmora-rovanel .tk-entrybox').getBoundingClientRect();
            return { page: document.documentElement.scrollWidth, box: [box.width, box.height], entryRight: box.right - entry.right };
        });
        assert.deepEqual(sizes.box, [expected, 60], `viewport ${viewport}`);
        assert.ok(sizes.page <= viewport, `the page scrolls sideways at ${viewport}: ${sizes.page}`);
        assert.equal(sizes.entryRight, 1, `the entry box keeps its right margin at ${viewport}`);
        await tab.close();
    }
});

// Each face goes out as a CSS stack: the face, the font of the same metrics that the Designer
// draws in its place, the generic family. A browser without the face then lays the lines out
// as the Designer did, whatever other fonts the machine has.
test('each face is written as a stack ending in its generic family', async () => {
    const settings = settingsText({ newsurl1: 'my.txt', newsurl2: '', titlefontname: 'Arial', authorfontname: 'Verdana',
                                    datefontname: 'Times New Roman', textfontname: 'Nimbus Sans' });
    const dir = outputSet({ settings, files: { 'my.txt': fixture('my.txt'), 'index.html': embedPage('my', 300, 200) } });
    const server = await serve(dir);
    const tab = await browser.newPage();
    await tab.goto(`${server.url}index.html`);
    await tab.waitForFunction(() => document.querySelector('.velmora-rovanel')?.dataset.state === 'running');
    const families = await tab.evaluate(() => Object.fromEntries(['title', 'author', 'date', 'text'].map((part) => [
        part, getComputedStyle(document.querySelector(`.tk-copy:first-child .tk-${part}`)).fontFamily.replace(/"/g, '')])));
    assert.deepEqual(families, {
        title: 'Arial, Liberation Sans, sans-serif',
        author: 'Verdana, DejaVu Sans, sans-serif',
        date: 'Times New Roman, Liberation Serif, serif',
        text: 'Nimbus Sans, sans-serif',
    });
    // Where the face is missing, the browser draws the stand-in that the Designer draws.
    const widths = await tab.evaluate(() => {
        const context = document.createElement('canvas').getContext('2d');
        const width = (font) => { context.font = font; return context.measureText('The quick brown fox jumps over the lazy dog 0123').width; };
        return ['Arial', 'Times New Roman', 'Courier New'].map((face) => {
            const stack = { Arial: 'Liberation Sans', 'Times New Roman': 'Liberation Serif', 'Courier New': 'Liberation Mono' }[face];
            return { face, stack: width(`16px "${face}", "${stack}", serif`), standIn: width(`16px "${stack}"`) };
        });
    });
    // Only where the face is missing and its stand-in is there (the tests' own font set may
    // have neither).
    const installed = (family) => execFileSync('fc-list', [`:family=${family}`], { encoding: 'utf8' }).trim() !== '';
    for (const w of widths) {
        const standIn = { Arial: 'Liberation Sans', 'Times New Roman': 'Liberation Serif', 'Courier New': 'Liberation Mono' }[w.face];
        if (!installed(w.face) && installed(standIn)) assert.equal(w.stack, w.standIn, JSON.stringify(w));
    }
    await tab.close();
});

// A host without PHP: the tool copies each web feed when it saves, and the player reads the
// copies, so the page shows the feed's entries even while the feed's own server is down.
test('with copies of the feeds the page plays from a plain file server while the feed server is down', { skip }, async () => {
    const feeds = await startFeedServer({ '/news/feed.xml': serveXml(fixture('feed.xml')) });
    const source = tempDir('tk-source-');
    const settings = settingsText({ newsurl1: 'news.txt', newsurl2: `${feeds.url}/news/feed.xml`, feeds: 'snapshot' });
    fs.writeFileSync(path.join(source, 'news.xml'), settings);
    fs.writeFileSync(path.join(source, 'news.txt'), fixture('my.txt'));
    const out = tempDir('tk-out-');
    // Not execFileSync: the feed server answers from this process's event loop.
    let listed;
    try {
        // The feed server is on loopback, which the tests' switch opens to feed copies.
        const { stdout } = await promisify(execFile)(cli, ['save', '--open', path.join(source, 'news.xml'), path.join(out, 'news.xml')],
                                                     { encoding: 'utf8', env: { ...process.env, TK_LOADER_TEST_ALLOW_LOOPBACK: '1' } });
        listed = stdout.split('\n').filter(Boolean).map((p) => path.basename(p));
    } finally {
        await feeds.stop();
    }
    assert.deepEqual(listed, ['news.xml', 'news.html', 'news.js', 'news-feed2.xml', 'news.txt']);
    const server = await serve(out);
    const tab = await browser.newPage();
    await tab.goto(`${server.url}news.html`);
    await tab.waitForFunction(() => document.querySelector('.velmora-rovanel')?.dataset.state === 'running');
    const titles = await tab.$$eval('.tk-copy:first-child .tk-title', (els) => els.map((e) => e.textContent));
    assert.deepEqual(titles, ["Tom & Jerry's <show>", 'Second own entry', 'Caf\u00e9 opens', 'Feed headline two']);
    await tab.close();
});

// The page the tool writes for the browser player is valid HTML5 (a validator's standard and
// document rules; same-origin scripts need no integrity hash) with the ticker centred by CSS,
// in a saved set and in the preview alike. A Flash ticker keeps the page of old.
test('the saved and the preview page of an HTML5 ticker validate and centre the ticker', { skip }, async () => {
    const validator = new HtmlValidate({
        extends: ['html-validate:standard', 'html-validate:document'],
        rules: { 'require-sri': ['error', { target: 'crossorigin' }] },
    });
    const source = tempDir('tk-source-');
    fs.writeFileSync(path.join(source, 'my.xml'), settingsText({ newsurl1: 'my.txt', newsurl2: '', mainwidth: '300', mainheight: '100' }));
    fs.writeFileSync(path.join(source, 'my.txt'), fixture('my.txt'));
    const out = tempDir('tk-out-');
    execFileSync(cli, ['save', '--open', path.join(source, 'my.xml'), path.join(out, 'Café & News.xml')], { encoding: 'utf8' });
    const home = tempDir('tk-home-');
    const env = { ...process.env, HOME: home, XDG_CONFIG_HOME: `${home}/.config`, XDG_DATA_HOME: `${home}/.local/share`,
                  XDG_CACHE_HOME: `${home}/.cache` };
    const preview = execFileSync(cli, ['preview', '--open', path.join(source, 'my.xml')], { encoding: 'utf8', env }).trim();
    for (const [what, file] of [['saved', path.join(out, 'café & news.html')], ['preview', preview]]) {
        const page = fs.readFileSync(file, 'latin1');
        const report = await validator.validateString(page);
        const messages = report.results.flatMap((r) => r.messages.map((m) => `${m.ruleId} ${m.line}:${m.column} ${m.message}`));
        assert.ok(report.valid, `${what}: ${messages.join('\n')}\n${page}`);
        assert.match(page, /^<!DOCTYPE html>\r\n/, what);
        assert.match(page, /<meta charset="utf-8">/, what);
    }
    assert.match(fs.readFileSync(path.join(out, 'café & news.html'), 'latin1'), /<title>caf&#233; &amp; news<\/title>/);

    const server = await serve(out);
    for (const width of [800, 1280]) {
        const tab = await browser.newPage();
        await tab.setViewportSize({ width, height: 400 });
        await tab.goto(`${server.url}${encodeURIComponent('café & news.html')}`);
        await tab.waitForFunction(() => document.querySelector('.velmora-rovanel')?.dataset.state === 'running');
        const place = await tab.evaluate(() => {
            const box = document.querySelector('.velmora-rovanel').getBoundingClientRect();
            return { left: box.left, right: document.documentElement.clientWidth - box.right, mode: document.compatMode };
        });
        assert.equal(place.mode, 'CSS1Compat', 'standards mode');
        assert.ok(Math.abs(place.left - place.right) <= 1, `centred at ${width}: ${JSON.stringify(place)}`);
        await tab.close();
    }

    fs.writeFileSync(path.join(source, 'flash.xml'), settingsText({ newsurl1: 'my.txt', newsurl2: '', player: 'flash' }));
    const flash = tempDir('tk-flash-');
    execFileSync(cli, ['save', '--open', path.join(source, 'flash.xml'), path.join(flash, 'f.xml')], { encoding: 'utf8' });
    const flashPage = fs.readFileSync(path.join(flash, 'f.html'), 'latin1');
    assert.ok(flashPage.includes('<p align="center">') && flashPage.includes('<embed src="f.swf"'), flashPage);
});

// A My News ticker without entries: the preview shows what visitors will see, not samples.
test('a My News ticker without entries shows the same message in the preview as on the site', { skip }, async () => {
    const source = tempDir('tk-source-');
    fs.writeFileSync(path.join(source, 'my.xml'), settingsText({ newsurl1: '', newsurl2: '', external: 'false' }));
    const out = tempDir('tk-out-');
    execFileSync(cli, ['save', '--open', path.join(source, 'my.xml'), path.join(out, 'my.xml')], { encoding: 'utf8' });
    const home = tempDir('tk-home-');
    const env = { ...process.env, HOME: home, XDG_CONFIG_HOME: `${home}/.config`, XDG_DATA_HOME: `${home}/.local/share`,
                  XDG_CACHE_HOME: `${home}/.cache` };
    const preview = execFileSync(cli, ['preview', '--open', path.join(source, 'my.xml')], { encoding: 'utf8', env }).trim();
    const shown = [];
    for (const [folder, page] of [[out, 'my.html'], [path.dirname(preview), path.basename(preview)]]) {
        const server = await serve(folder);
        const tab = await browser.newPage();
        await tab.goto(`${server.url}${page}`);
        await tab.waitForFunction(() => /no news/.test(document.querySelector('.velmora-rovanel')?.textContent ?? ''));
        shown.push(await tab.$eval('.velmora-rovanel .tk-message', (el) => el.textContent));
        await tab.close();
    }
    assert.deepEqual(shown, ['There is no news at the moment.', 'There is no news at the moment.']);
});
