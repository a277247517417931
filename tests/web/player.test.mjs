// What a visitor sees of the ticker in a real browser: entries, fonts, motion, courtesy, errors.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
    embedPage, fixture, launchBrowser, outputSet, serveXml, settingsText, startFeedServer, startPhp, stripOffset,
} from './lib/harness.mjs';

let browser;
let feeds;
const servers = [];

before(async () => {
    browser = await launchBrowser();
    feeds = await startFeedServer({
        '/news/feed.xml': serveXml(fixture('feed.xml'), 'text/xml'),
        '/slow.xml': (request, response) => setTimeout(() => serveXml(fixture('feed.xml'), 'text/xml')(request, response), 3000),
        // No declaration: only the server's header tells the character set.
        '/latin1.xml': serveXml(Buffer.from('<rss><channel><item><title>Caf\u00e9 cr\u00e8me</title></item></channel></rss>', 'latin1'),
                                'text/xml; charset=ISO-8859-1'),
    });
});
after(async () => {
    await Promise.all(servers.map((s) => s.stop()));
    await feeds?.stop();
    await browser?.close();
});

// Serves an output set made from the settings fixture and opens its page.
// `pageName` names another page of `files` to open; `init` runs in the page before any of its scripts;
// `context` is another browser than the shared one; `beforeOpen` runs with the server before the page opens.
async function openTicker(replacements = {}, { files = { 'my.txt': fixture('my.txt') }, page: pageHtml, media, pageName = 'my.html',
                                              init, context = browser, php: phpOptions, beforeOpen } = {}) {
    const settings = settingsText(replacements).replace('FEEDPORT', String(feeds.port));
    const dir = outputSet({ settings, files: { 'my.html': pageHtml ?? embedPage('my', 300, 200), ...files } });
    const php = await startPhp(dir, phpOptions);
    servers.push(php);
    await beforeOpen?.(php);
    const page = await context.newPage();
    page.requests = [];
    page.on('request', (request) => page.requests.push(request));
    if (media) await page.emulateMedia(media);
    if (init) await page.addInitScript(init);
    await page.goto(php.url + pageName);
    return page;
}

async function waitState(page, state, box = '.velmora-rovanel') {
    await page.waitForFunction(([b, s]) => document.querySelector(b)?.getAttribute('data-state') === s,
                               [box, state], { timeout: 10000 });
}

// Watches every frame for this long; names the first entry in view that is not laid out, or ''.
function blankEntryInView(page, ms) {
    return page.evaluate((ms) => new Promise((resolve) => {
        const viewport = document.querySelector('.tk-viewport').getBoundingClientRect();
        const end = performance.now() + ms;
        (function frame(now) {
            for (const e of document.querySelectorAll('.tk-entry')) {
                const r = e.getBoundingClientRect();
                const seen = r.bottom > viewport.top && r.top < viewport.bottom;
                if (seen && getComputedStyle(e).contentVisibility !== 'visible') return resolve(`${e.textContent.slice(0, 9)} blank`);
            }
            if (now > end) return resolve('');
            requestAnimationFrame(frame);
        })(0);
    }), ms);
}

function partStyle(page, selector) {
    return page.$eval(selector, (el) => {
        const s = getComputedStyle(el);
        return { color: s.color, weight: s.fontWeight, style: s.fontStyle, size: s.fontSize, family: s.fontFamily };
    });
}

describe('entries', () => {
    let page;
    before(async () => {
        page = await openTicker({ scrollpause: '300' });
        await waitState(page, 'running');
    });

    test('shows the My News entries first, then the feed entries, each part in its font', async () => {
        const titles = await page.$$eval('.tk-copy:first-child .tk-title', (els) => els.map((e) => e.textContent));
        // The feed is ISO-8859-1; the title must not come out as mojibake.
        assert.deepEqual(titles, ["Tom & Jerry's <show>", 'Second own entry', 'Caf\u00e9 opens', 'Feed headline two']);
        const cases = [
            ['.tk-title', { color: 'rgb(128, 0, 0)', weight: '700', style: 'normal', size: '16px' }],
            ['.tk-author', { color: 'rgb(0, 128, 0)', weight: '400', style: 'normal', size: '10.6667px' }],
            ['.tk-date', { color: 'rgb(0, 0, 0)', weight: '400', style: 'italic' }],
            ['.tk-text', { color: 'rgb(32, 32, 32)', size: '12px', family: '"Courier New", "Liberation Mono", monospace' }],
        ];
        for (const [selector, expected] of cases) {
            const actual = await partStyle(page, `.tk-copy:first-child ${selector}`);
            for (const [key, value] of Object.entries(expected)) assert.equal(actual[key], value, `${selector} ${key}`);
        }
        const link = await page.$eval('.tk-copy:first-child .tk-link a', (a) => ({
            href: a.href, color: getComputedStyle(a).color, target: a.target }));
        assert.deepEqual(link, { href: 'http://example.test/cafe', color: 'rgb(0, 0, 255)', target: '_blank' });
    });

    test('reads only from its own site: the My News file beside the settings, other feeds through the loader', async () => {
        const origin = new URL(page.url()).origin;
        const loads = page.requests.filter((r) => r.resourceType() === 'xhr').map((r) => r.url().replace(origin, ''));
        assert.deepEqual(loads.sort(), ['/my.php?feed=2', '/my.txt', '/my.xml']);
    });

    test('keeps the markup the author wrote and removes whatever could run', async () => {
        const first = await page.$eval('.tk-copy:first-child .tk-text', (el) => el.innerHTML);
        assert.match(first, /<b>bold<\/b>/);
        assert.match(first, /<i>italic<\/i>/);
        assert.match(first, /<u>under<\/u>/);
        assert.match(first, /<a href="http:\/\/example.test\/more" target="_blank" rel="noopener noreferrer">a link<\/a>/);
        // A relative image is found beside the news file, as the tool copies it there.
        assert.match(first, /<img src="http:\/\/127\.0\.0\.1:\d+\/x\.png">/);
        assert.doesNotMatch(first, /script|onerror|javascript/i);
        const feedText = await page.$$eval('.tk-copy:first-child .tk-text', (els) => els[2].innerHTML);
        assert.equal(feedText, '<p>Fresh <em>coffee</em> <span>daily</span>.</p>');
        await page.click('.tk-copy:first-child .tk-text span', { force: true }).catch(() => {});
        assert.equal(await page.evaluate(() => window.tkInjected), undefined);
    });

    test('the second copy that closes the loop is hidden from screen readers and the keyboard', async () => {
        const copies = await page.$$eval('.tk-copy', (els) => els.map((e) => ({
            hidden: e.getAttribute('aria-hidden'), inert: e.inert })));
        assert.deepEqual(copies, [{ hidden: null, inert: false }, { hidden: 'true', inert: true }]);
        assert.equal(await page.getAttribute('.tk-live', 'aria-live'), 'polite');
    });

    test('Atom feeds: title, alternate link, author name, escaped and inline markup', async () => {
        const atom = await openTicker({ newsurl1: 'atom.xml', newsurl2: '' }, { files: { 'atom.xml': fixture('atom.xml') } });
        await waitState(atom, 'running');
        const entries = await atom.$$eval('.tk-copy:first-child .tk-entry', (els) => els.map((e) => ({
            title: e.querySelector('.tk-title')?.textContent, author: e.querySelector('.tk-author')?.textContent,
            text: e.querySelector('.tk-text')?.innerHTML, link: e.querySelector('.tk-link a')?.href })));
        assert.deepEqual(entries, [
            { title: 'Atom headline', author: 'Atom Author', text: '<b>Escaped</b> summary', link: 'http://example.test/atom-entry' },
            { title: 'Inline XHTML', author: undefined, text: '<div><i>inline</i> content</div>', link: undefined },
        ]);
        assert.equal(await atom.evaluate(() => window.tkInjected), undefined);
    });

    test('the transparency of the entry box and of the gradient colours', async () => {
        const page = await openTicker({ entrybkcolor: '0x0000FF', entrybkalpha: '40', bkgdt: 'true', bkgdtclr1: '0xFF0000',
                                        bkgdtclr1a: '0', bkgdtclr2: '0x00FF00', bkgdtclr2a: '100' });
        await waitState(page, 'running');
        const pixels = await page.evaluate(() => {
            const [ticker, entry] = [...document.querySelectorAll('.velmora-rovanel canvas')].map((c) => c.getContext('2d'));
            const at = (ctx, x, y) => [...ctx.getImageData(x, y, 1, 1).data];
            return { entry: at(entry, 150, 100), tickerStart: at(ticker, 1, 1), tickerEnd: at(ticker, 298, 198) };
        });
        assert.deepEqual(pixels.entry, [0, 0, 255, 102]);
        // The first gradient colour is fully transparent: the white background shows there.
        assert.deepEqual(pixels.tickerStart, [255, 255, 255, 255]);
        assert.ok(pixels.tickerEnd[1] > 240 && pixels.tickerEnd[0] < 15, `${pixels.tickerEnd}`);
    });

    test('a feed whose server names its character set', async () => {
        const latin = await openTicker({ newsurl1: `http://127.0.0.1:${feeds.port}/latin1.xml`, newsurl2: '' });
        await waitState(latin, 'running');
        assert.equal(await latin.textContent('.tk-copy:first-child .tk-title'), 'Caf\u00e9 cr\u00e8me');
    });

    test('only headlines with entryonlyshowheadline', async () => {
        const headlines = await openTicker({ entryonlyshowheadline: 'true' });
        await waitState(headlines, 'running');
        const parts = await headlines.$$eval('.tk-copy:first-child .tk-entry > *', (els) => els.map((e) => e.className));
        assert.deepEqual(parts, ['tk-title', 'tk-title', 'tk-title', 'tk-title']);
    });
});

describe('feeds as their authors wrote them', () => {
    let page;
    let origin;
    let entries;
    before(async () => {
        const files = {};
        for (const name of ['rdf.xml', 'medium.xml', 'atom-types.xml']) files[name] = fixture(name);
        page = await openTicker({ scrollpause: '300', newsurl1: 'rdf.xml', newsurl2: 'medium.xml', newsurl3: 'atom-types.xml' },
                                { files });
        await waitState(page, 'running');
        origin = new URL(page.url()).origin;
        entries = await page.$$eval('.tk-copy:first-child .tk-entry', (els) => els.map((e) => ({
            title: e.querySelector('.tk-title')?.textContent, author: e.querySelector('.tk-author')?.textContent,
            date: e.querySelector('.tk-date')?.textContent, text: e.querySelector('.tk-text')?.innerHTML,
            link: e.querySelector('.tk-link a')?.href })));
    });

    test('titles are words, decoded once, whatever markup the feed escaped into them', () => {
        assert.deepEqual(entries.map((e) => e.title), [
            '$4300 3bd 1930ft2 - Sunny flat', // RDF title with an entity and <sup> inside CDATA
            'Why & how we write', // not the podcast's itunes:title
            'History of the <blink> tag', // Atom type="text"
            'Escaped & HTML', // Atom type="html"
            'An XHTML title', // Atom type="xhtml"
        ]);
    });

    test('RSS 1.0 items with their Dublin Core author and date', () => {
        assert.deepEqual(entries[0], {
            title: entries[0].title, author: 'landlord', date: '2026-12-10T08:00:00-08:00',
            text: 'Three bedrooms &amp; a <b>garden</b>.', link: 'http://example.test/apa/1.html' });
    });

    test('content:encoded stands in for a missing description; a permanent guid for the link', async () => {
        // The file also starts with blank lines before its XML declaration.
        const medium = entries[1];
        assert.equal(medium.author, 'Jane Writer');
        assert.equal(medium.link, 'https://example.test/p/why');
        assert.match(medium.text, new RegExp(`<p>A story with <a href="${origin}/about" [^>]*>a link</a>\\.<img src="${origin}/x\\.png"></p>`));
        assert.equal(await page.evaluate(() => window.tkInjected), undefined);
    });

    test('Atom text content is shown as text; links follow xml:base', () => {
        const [text, html, xhtml] = entries.slice(2);
        assert.equal(text.text, 'Use &lt;b&gt; for bold &amp; more');
        assert.deepEqual([text.link, html.link], ['http://example.test/blog/posts/blink', 'http://example.test/news/item?id=2']);
        assert.match(html.text, /^<img src="http:\/\/cdn\.example\.test\/img\/pic\.png"> <a href="http:\/\/cdn\.example\.test\/img\/page" /);
        assert.match(xhtml.text, /^<div><a href="http:\/\/example\.test\/blog\/rel" /);
    });
});

describe('headlines and links in every feed form', () => {
    const atom03 = (entry) => `<feed version="0.3" xmlns="http://purl.org/atom/ns#"><entry>${entry}</entry></feed>`;
    const atom = (entry) => `<feed xmlns="http://www.w3.org/2005/Atom"><entry>${entry}</entry></feed>`;
    const rss = (item, ns = '') => `<rss version="2.0"${ns}><channel><item>${item}</item></channel></rss>`;
    const dc = ' xmlns:dc="http://purl.org/dc/elements/1.1/"';
    const media = ' xmlns:media="http://search.yahoo.com/mrss/"';
    const base64 = (text) => Buffer.from(text, 'utf8').toString('base64');
    const xhtml = (inner) => `<div xmlns="http://www.w3.org/1999/xhtml">${inner}</div>`;
    // Each case is one feed with one entry; `expected` names the parts it checks.
    const cases = [
        ['Atom 0.3 base64 title', atom03('<title mode="base64">SGVsbG8=</title>'), { title: 'Hello' }],
        ['Atom 0.3 base64 HTML title and content in UTF-8', atom03(
            `<title type="text/html" mode="base64">${base64('<b>Caf\u00e9</b> &amp; bar')}</title>`
            + `<content type="text/html" mode="base64">\n${base64('<i>\u00e0 la</i> carte').replace(/(.{8})/g, '$1\n')}</content>`),
        { title: 'Caf\u00e9 & bar', text: '<i>\u00e0 la</i> carte' }],
        ['script and style in an XHTML title', atom(`<title type="xhtml">${xhtml('Hello<script>var x=1;</script> <style>b{}</style>world')}</title>`),
            { title: 'Hello world' }],
        ['script in an HTML title', atom('<title type="html">&lt;script&gt;var x=1;&lt;/script&gt;Hello &lt;b&gt;world&lt;/b&gt;</title>'),
            { title: 'Hello world' }],
        ['style in an RSS title of markup', rss('<title>Hello &lt;b&gt;bold&lt;/b&gt;&lt;style&gt;b{color:red}&lt;/style&gt;</title>'),
            { title: 'Hello bold' }],
        ['an unclosed object', atom('<title type="html">Before &lt;object data="x.swf"&gt;after</title>'), { title: 'Before after' }],
        ['an unclosed iframe', atom('<title type="html">A &lt;iframe src="x&gt;y"&gt;B &lt;b&gt;C&lt;/b&gt;</title>'), { title: 'A B C' }],
        ['a closed object still takes its content', atom('<title type="html">A&lt;OBJECT&gt;fallback&lt;/object&gt; B</title>'),
            { title: 'A B' }],
        ['an unclosed iframe in a description', rss('<title>T</title><description>&lt;p&gt;One &lt;iframe src="x"&gt;two&lt;/p&gt;</description>'),
            { title: 'T', text: '<p>One two</p>' }],
        ['a PDF alternate before the HTML one', atom('<title>Paper</title><link rel="alternate" type="application/pdf" href="http://example.test/a.pdf"/>'
            + '<link rel="enclosure" type="text/html" href="http://example.test/enc"/><link type="text/html" href="http://example.test/a.html"/>'),
        { title: 'Paper', link: 'http://example.test/a.html' }],
        ['only a PDF alternate', atom('<title>Paper</title><link rel="alternate" type="application/pdf" href="http://example.test/b.pdf"/>'),
            { title: 'Paper', link: 'http://example.test/b.pdf' }],
        ['RSS with only dc:title', rss('<title> </title><dc:title>Dublin headline</dc:title>', dc), { title: 'Dublin headline' }],
        ['Atom with only dc:title', atom(`<dc:title${dc}>Atom Dublin</dc:title>`), { title: 'Atom Dublin' }],
        ['RSS with only media:title', rss('<media:title type="html">Media &amp;amp; more</media:title>', media), { title: 'Media & more' }],
        ['media:title inside media:group', rss('<media:group><media:content url="http://example.test/v.mp4"><media:title>Nested</media:title>'
            + '</media:content></media:group>', media), { title: 'Nested' }],
        ['the own title outranks the others', rss(`<media:title>Not this</media:title><dc:title${dc}>Nor this</dc:title><title>Own</title>`, media),
            { title: 'Own' }],
    ];

    test('each case shows its headline, text and link', async () => {
        const files = {};
        const urls = {};
        cases.forEach(([, feed], i) => {
            files[`case${i + 1}.xml`] = feed;
            urls[`newsurl${i + 1}`] = `case${i + 1}.xml`;
        });
        const page = await openTicker(urls, { files, media: { reducedMotion: 'reduce' } });
        await waitState(page, 'static');
        const shown = await page.$$eval('.tk-entry', (els) => els.map((e) => ({
            title: e.querySelector('.tk-title')?.textContent, text: e.querySelector('.tk-text')?.innerHTML,
            link: e.querySelector('.tk-link a')?.href })));
        assert.equal(shown.length, cases.length);
        // One comparison of all cases, so that a failure lists every case that differs.
        const actual = cases.map(([name, , expected], i) => ({
            name, ...Object.fromEntries(Object.keys(expected).map((key) => [key, shown[i][key]])) }));
        assert.deepEqual(actual, cases.map(([name, , expected]) => ({ name, ...expected })));
    });
});

describe('strict sites and scripts', () => {
    test('plays on a page whose Content-Security-Policy is default-src \'self\'', async () => {
        // The page carries no style attribute of its own, so every refusal would be the player's.
        const strict = '<?php header("Content-Security-Policy: default-src \'self\'"); ?>'
            + '<!DOCTYPE html><html><head><meta charset="utf-8"><title>t</title></head><body>'
            + '<div class="velmora-rovanel"></div>\r\n<script src="my.js" data-settings="my.xml"></script></body></html>';
        const page = await openTicker({ scrollpause: '0' }, {
            files: { 'my.txt': fixture('my.txt'), 'strict.php': strict },
            pageName: 'strict.php',
            init: () => {
                window.tkRefused = [];
                document.addEventListener('securitypolicyviolation', (e) => window.tkRefused.push(`${e.violatedDirective} ${e.sourceFile}`));
            },
        });
        await waitState(page, 'running');
        const laidOut = await page.evaluate(() => {
            const style = (selector) => getComputedStyle(document.querySelector(selector));
            const box = document.querySelector('.velmora-rovanel');
            return {
                size: [box.offsetWidth, box.offsetHeight],
                boxOverflow: style('.velmora-rovanel').overflow,
                entryBox: [style('.tk-entrybox').position, style('.tk-entrybox').left, style('.tk-entrybox').width],
                viewport: style('.tk-viewport').overflow,
                live: style('.tk-live').clipPath,
                title: [style('.tk-title').color, style('.tk-title').fontWeight],
                controls: style('.tk-controls').opacity,
            };
        });
        assert.deepEqual(laidOut, {
            size: [300, 200], boxOverflow: 'hidden', entryBox: ['absolute', '1px', '298px'], viewport: 'hidden',
            live: 'inset(50%)', title: ['rgb(128, 0, 0)', '700'], controls: '0',
        });
        const before = (await stripOffset(page)).y;
        await page.waitForTimeout(300);
        assert.ok((await stripOffset(page)).y > before, 'the strip moves');
        // The only refusals are the handler attributes in the fixture's hostile markup, which the
        // browser refuses while the player parses them in an inert document; nothing ran.
        const refused = await page.evaluate(() => window.tkRefused);
        assert.deepEqual(refused.filter((r) => !r.startsWith('script-src-attr ')), []);
        assert.equal(await page.evaluate(() => window.tkInjected), undefined);
    });

    test('on such a page, a ticker that cannot start still shows why', async () => {
        // The refused style attribute leaves the box without the size the page gave it.
        const strict = '<?php header("Content-Security-Policy: default-src \'self\'"); ?><!DOCTYPE html><body>'
            + '<div class="velmora-rovanel" style="width:300px;height:200px;"></div>\r\n'
            + '<script src="my.js" data-settings="missing.xml"></script></body>';
        const page = await openTicker({}, { files: { 'strict.php': strict }, pageName: 'strict.php' });
        await waitState(page, 'message');
        assert.equal(await page.textContent('.tk-message'), 'The news ticker could not be loaded.');
        // The words lie inside the box, which clips what overflows it.
        const shown = await page.$eval('.velmora-rovanel', (box) => {
            const range = document.createRange();
            range.selectNodeContents(box.querySelector('.tk-message'));
            const [words, inside] = [range.getBoundingClientRect(), box.getBoundingClientRect()];
            return words.height > 0 && words.top >= inside.top && words.bottom <= inside.bottom;
        });
        assert.ok(shown, 'the message is in view');
    });

    test('each entry takes its direction from its own words', async () => {
        const feed = '<rss version="2.0"><channel><item><title>\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645</title></item>'
            + '<item><title>\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd</title><description>\u05d8\u05e7\u05e1\u05d8 (1)</description>'
            + '<link>http://example.test/he/</link></item>'
            + '<item><title>Hello world</title></item></channel></rss>';
        const page = await openTicker({ newsurl1: 'rtl.xml', newsurl2: '' }, { files: { 'rtl.xml': feed }, media: { reducedMotion: 'reduce' } });
        await waitState(page, 'static');
        // Where the headline's words sit in its line: right to left starts at the right.
        const entries = await page.$$eval('.tk-entry', (els) => els.map((e) => {
            const title = e.querySelector('.tk-title');
            const range = document.createRange();
            range.selectNodeContents(title);
            const [line, words] = [title.getBoundingClientRect(), range.getBoundingClientRect()];
            const side = Math.abs(words.right - line.right) < 2 ? 'right' : Math.abs(words.left - line.left) < 2 ? 'left' : 'middle';
            return [e.getAttribute('dir'), getComputedStyle(title).direction, side];
        }));
        assert.deepEqual(entries, [['auto', 'rtl', 'right'], ['auto', 'rtl', 'right'], ['auto', 'ltr', 'left']]);
        assert.equal(await page.$eval('.tk-link a', (a) => getComputedStyle(a).direction), 'ltr');
    });
});

describe('motion', () => {
    test('scrolls up at the set speed and stops at each headline', async () => {
        // scrollspeed 10 is 120 px/s; scrollpause 20 is a stop of one second.
        const page = await openTicker();
        await waitState(page, 'running');
        assert.deepEqual((await stripOffset(page)), { x: 0, y: 0 });
        await page.waitForTimeout(600);
        assert.equal((await stripOffset(page)).y, 0, 'still in the first pause');
        // Measured in the page, away from the test driver's round trips.
        const speed = await page.evaluate(() => new Promise((resolve) => {
            const strip = document.querySelector('.tk-strip');
            const offset = () => -new DOMMatrix(getComputedStyle(strip).transform).m42;
            let start = null;
            function frame(now) {
                const y = offset();
                if (!start && y > 0) start = { now, y };
                if (start && now - start.now >= 300) return resolve((y - start.y) / ((now - start.now) / 1000));
                requestAnimationFrame(frame);
            }
            requestAnimationFrame(frame);
        }));
        assert.ok(speed > 90 && speed < 150, `speed ${speed} px/s`);
        // The second entry's place is read live: a broken image in the first one may still
        // change its height while the strip moves.
        const secondTop = () => page.$$eval('.tk-copy:first-child .tk-entry', (els) => els[1].offsetTop);
        await page.waitForFunction(() => {
            const offset = -new DOMMatrix(getComputedStyle(document.querySelector('.tk-strip')).transform).m42;
            return offset === document.querySelectorAll('.tk-copy:first-child .tk-entry')[1].offsetTop;
        }, null, { timeout: 5000, polling: 'raf' });
        await page.waitForTimeout(500);
        assert.equal((await stripOffset(page)).y, await secondTop(), 'pauses at the second headline');
    });

    test('scrolls left with newshorz', async () => {
        const page = await openTicker({ newshorz: 'true', scrollpause: '0' });
        await waitState(page, 'running');
        await page.waitForTimeout(500);
        const offset = await stripOffset(page);
        assert.equal(offset.y, 0);
        assert.ok(offset.x > 20, `moved ${offset.x}px`);
        const lefts = await page.$$eval('.tk-copy:first-child .tk-entry', (els) => els.map((e) => e.offsetLeft));
        assert.deepEqual(lefts, [0, 298, 596, 894]);
    });

    test('holds still under the pointer, on keyboard focus and with the pause button', async () => {
        const page = await openTicker({ scrollpause: '0' });
        await waitState(page, 'running');
        async function stillFor(ms) {
            // A pause takes effect at the next frame of the animation.
            await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
            const a = await stripOffset(page);
            await page.waitForTimeout(ms);
            return (await stripOffset(page)).y === a.y;
        }
        await page.mouse.move(100, 100);
        assert.ok(await stillFor(400), 'pointer');
        await page.mouse.move(600, 400);
        assert.ok(!(await stillFor(300)), 'moves again when the pointer leaves');
        await page.focus('.tk-next');
        assert.ok(await stillFor(400), 'focus');
        await page.focus('.tk-pause');
        await page.keyboard.press('Enter');
        assert.equal(await page.getAttribute('.tk-pause', 'aria-pressed'), 'true');
        assert.equal(await page.getAttribute('.tk-pause', 'aria-label'), 'Resume the news');
        assert.ok(await stillFor(400), 'pause button');
        await page.keyboard.press('Enter');
        assert.ok(!(await stillFor(300)), 'resumed with focus still on the button');
    });

    test('next and back step through the entries', async () => {
        // A button image beside the settings file is used; an address elsewhere is not followed.
        const page = await openTicker({ scrollpause: '300', nextbutton: 'next.png', backbutton: 'http://127.0.0.1:9/b.png' },
                                      { files: { 'my.txt': fixture('my.txt'), 'next.png': fixture('next.png') } });
        await waitState(page, 'running');
        await page.waitForFunction(() => document.querySelector('.tk-next img')?.naturalWidth === 12);
        assert.equal(await page.$('.tk-back img'), null);
        assert.equal(await page.getAttribute('.tk-next', 'aria-label'), 'Next entry');
        const steps = [['.tk-next', 1], ['.tk-next', 2], ['.tk-back', 1], ['.tk-back', 0], ['.tk-back', 3], ['.tk-next', 0]];
        for (const [button, entry] of steps) {
            await page.click(button);
            const top = await page.$$eval('.tk-copy:first-child .tk-entry', (els, i) => els[i].offsetTop, entry);
            assert.equal((await stripOffset(page)).y, top, `${button} to entry ${entry}`);
        }
    });

    // Every change of the live region while the strip, moving on its own, passes its third entry.
    const changesWhileMoving = (page) => page.evaluate(() => new Promise((resolve) => {
        const live = document.querySelector('.tk-live');
        const seen = [];
        new MutationObserver(() => seen.push(live.textContent))
            .observe(live, { childList: true, characterData: true, subtree: true });
        const third = document.querySelectorAll('.tk-copy:first-child .tk-entry')[2].offsetTop;
        const check = () => {
            const offset = -new DOMMatrix(getComputedStyle(document.querySelector('.tk-strip')).transform).m42;
            if (offset > third) resolve(seen);
            else requestAnimationFrame(check);
        };
        requestAnimationFrame(check);
    }));

    for (const [kind, scrollpause] of [['that stops at each entry', '20'], ['that never stops', '0']]) {
        test(`a ticker ${kind} reads out no headline as it moves on its own; a step announces the entry it brings`, async () => {
            const page = await openTicker({ scrollpause });
            await waitState(page, 'running');
            assert.deepEqual(await changesWhileMoving(page), []);
            for (const button of ['.tk-next', '.tk-back']) {
                await page.click(button);
                const at = (await stripOffset(page)).y;
                const named = await page.$$eval('.tk-copy:first-child .tk-entry', (els, y) =>
                    els.find((e) => e.offsetTop === y)?.querySelector('.tk-title')?.textContent, at);
                assert.ok(named, `an entry stands at ${at}`);
                assert.equal(await page.textContent('.tk-live'), named, `${button} announces the entry it brings`);
            }
        });
    }

    test('the headline a step brings is in the accessibility tree, in a polite live region', async () => {
        const page = await openTicker({ scrollpause: '300' });
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Accessibility.enable');
        await waitState(page, 'running');
        // The live regions of the tree as a screen reader gets it: their state and the words in them.
        const liveRegions = async () => {
            const { nodes } = await cdp.send('Accessibility.getFullAXTree');
            const byId = new Map(nodes.map((n) => [n.nodeId, n]));
            const words = (n) => (n.childIds || []).map((id) => byId.get(id)).filter((c) => c && !c.ignored)
                .flatMap((c) => (c.role?.value === 'StaticText' ? [c.name.value] : words(c)));
            return nodes.filter((n) => n.properties?.some((p) => p.name === 'live')).map((n) => ({
                live: n.properties.find((p) => p.name === 'live').value.value, ignored: n.ignored, words: words(n).join(''),
            }));
        };
        assert.deepEqual(await liveRegions(), [{ live: 'polite', ignored: false, words: '' }]);
        // Next brings the second entry, Back the first again, whose title holds markup characters.
        const titles = await page.$$eval('.tk-copy:first-child .tk-title', (els) => els.map((e) => e.textContent));
        for (const [button, entry] of [['.tk-next', 1], ['.tk-back', 0]]) {
            await page.click(button);
            assert.deepEqual(await liveRegions(), [{ live: 'polite', ignored: false, words: titles[entry] }], button);
        }
        assert.equal(titles[0], "Tom & Jerry's <show>");
    });

    test('the stops follow the entries when their size changes', async () => {
        const page = await openTicker({ scrollpause: '300' });
        await waitState(page, 'running');
        await page.addStyleTag({ content: '.velmora-rovanel .tk-title{font-size:40px !important;line-height:48px !important}' });
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        for (const entry of [1, 2]) {
            await page.click('.tk-next');
            const top = await page.$$eval('.tk-copy:first-child .tk-entry', (els, i) => els[i].offsetTop, entry);
            assert.equal((await stripOffset(page)).y, top, `entry ${entry}`);
        }
    });

    test('a long strip lays out only the entries near the entry box, and every entry in view', async () => {
        // Forty entries, every seventh one long, so that sizes guessed before layout are wrong.
        const items = Array.from({ length: 40 }, (_, i) => `<item><title>Entry ${i}</title><description>`
            + `${i % 7 === 6 ? 'Long text that wraps over many lines. '.repeat(12) : 'Short.'}</description></item>`);
        const files = { 'my.txt': `<?xml version="1.0"?><rss version="2.0"><channel>${items.join('')}</channel></rss>` };
        const page = await openTicker({ newsurl2: '', scrollpause: '0', newsheight: '24' }, { files });
        await waitState(page, 'running');
        // Every entry of either copy that the entry box shows is laid out; the copies match there.
        const inView = () => page.evaluate(() => {
            const viewport = document.querySelector('.tk-viewport').getBoundingClientRect();
            const copies = [...document.querySelectorAll('.tk-copy')].map((c) => [...c.children]);
            const faults = [];
            copies.forEach((entries, copy) => entries.forEach((e, i) => {
                const r = e.getBoundingClientRect();
                if (r.bottom <= viewport.top || r.top >= viewport.bottom) return;
                if (getComputedStyle(e).contentVisibility !== 'visible') faults.push(`copy ${copy} entry ${i} not laid out`);
                const other = copies[1 - copy][i];
                const top = (el) => el.offsetTop - el.parentElement.offsetTop;
                if (top(e) !== top(other) || e.offsetHeight !== other.offsetHeight) {
                    faults.push(`copy ${copy} entry ${i} unlike the other copy`);
                }
            }));
            const laidOut = copies[0].filter((e) => getComputedStyle(e).contentVisibility === 'visible').length;
            return { faults, laidOut };
        });
        const start = await inView();
        assert.deepEqual(start.faults, []);
        assert.ok(start.laidOut > 0 && start.laidOut < 20, `${start.laidOut} of 40 entries laid out`);
        // While it scrolls, checked at every frame for three seconds: past the entries laid out first.
        assert.equal(await blankEntryInView(page, 3000), '');
        // Steps, through the end of the copy and back, land on the entry as laid out.
        await page.mouse.move(100, 100);
        const passed = await page.evaluate(() => {
            const y = -new DOMMatrix(getComputedStyle(document.querySelector('.tk-strip')).transform).m42;
            return [...document.querySelectorAll('.tk-copy:first-child .tk-entry')].filter((e) => e.offsetTop <= y).length - 1;
        });
        const steps = [['.tk-next', passed + 1]];
        for (let i = passed; i >= 0; i--) steps.push(['.tk-back', i]);
        steps.push(['.tk-back', 39], ['.tk-back', 38], ['.tk-next', 39], ['.tk-next', 0]);
        for (const [button, entry] of steps) {
            await page.click(button);
            const top = await page.$$eval('.tk-copy:first-child .tk-entry', (els, i) => els[i].offsetTop, entry);
            assert.equal((await stripOffset(page)).y, top, `${button} to entry ${entry}`);
            assert.deepEqual((await inView()).faults, [], `${button} to entry ${entry}`);
        }
    });

    test('a strip that never stops lays out the entries ahead in time, batch after batch', async () => {
        const items = Array.from({ length: 60 }, (_, i) => `<item><title>Entry ${i}</title><description>`
            + `${i % 7 === 6 ? 'Long text that wraps over many lines. '.repeat(12) : 'Short.'}</description></item>`);
        const files = { 'my.txt': `<?xml version="1.0"?><rss version="2.0"><channel>${items.join('')}</channel></rss>` };
        // 120 pixels a second through an entry box 24 pixels tall: a new batch every two seconds.
        const page = await openTicker({ newsurl2: '', scrollpause: '0', scrollspeed: '10', newsheight: '24' }, { files });
        await waitState(page, 'running');
        const laidOut = () => page.$$eval('.tk-copy:first-child .tk-entry', (els) =>
            els.map((e, i) => (getComputedStyle(e).contentVisibility === 'visible' ? i : -1)).filter((i) => i >= 0));
        const first = await laidOut();
        // Checked at every frame for five seconds: no entry in view is ever blank.
        assert.equal(await blankEntryInView(page, 5000), '');
        const last = await laidOut();
        // The marks moved on with the strip: past entries are no longer laid out, later ones are.
        assert.ok(Math.min(...last) > Math.min(...first) && Math.max(...last) > Math.max(...first),
                  `laid out first ${first}, then ${last}`);
    });

    test('a ticker that starts hidden shows its entries in place once shown', async () => {
        const items = Array.from({ length: 30 }, (_, i) => `<item><title>Entry ${i}</title><description>Text ${i}.</description></item>`);
        const files = { 'my.txt': `<?xml version="1.0"?><rss version="2.0"><channel>${items.join('')}</channel></rss>` };
        const hidden = embedPage('my', 300, 200).replace('<div class="velmora-rovanel"', '<div id="tab" style="display:none"><div class="velmora-rovanel"')
            .replace('</script>', '</script></div>');
        const page = await openTicker({ newsurl2: '', scrollpause: '300' }, { files, page: hidden });
        await waitState(page, 'running');
        await page.$eval('#tab', (tab) => { tab.style.display = 'block'; });
        const blank = await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => {
            const viewport = document.querySelector('.tk-viewport').getBoundingClientRect();
            resolve([...document.querySelectorAll('.tk-copy:first-child .tk-entry')].filter((e) => {
                const r = e.getBoundingClientRect();
                return r.bottom > viewport.top && r.top < viewport.bottom && getComputedStyle(e).contentVisibility !== 'visible';
            }).map((e) => e.textContent));
        })));
        assert.deepEqual(blank, []);
        for (const entry of [1, 2, 3]) {
            await page.click('.tk-next');
            const [top, shown] = await page.$$eval('.tk-copy:first-child .tk-entry', (els, i) => [
                els[i].offsetTop, getComputedStyle(els[i]).contentVisibility === 'visible' && els[i].offsetHeight > 12], entry);
            assert.ok(shown, `entry ${entry} laid out`);
            assert.equal((await stripOffset(page)).y, top, `entry ${entry}`);
        }
    });

    test('shows a still list to visitors who ask for reduced motion', async () => {
        const page = await openTicker({ scrollpause: '0' }, { media: { reducedMotion: 'reduce' } });
        await waitState(page, 'static');
        assert.equal(await page.$$eval('.tk-copy', (els) => els.length), 1);
        assert.equal(await page.$('.tk-controls'), null);
        await page.waitForTimeout(300);
        assert.equal(await page.$eval('.tk-strip', (s) => s.style.transform), '');
        const scrollable = await page.$eval('.tk-viewport', (v) => v.scrollHeight > v.clientHeight
                                            && getComputedStyle(v).overflowY === 'auto' && v.tabIndex === 0);
        assert.ok(scrollable);
        // A visitor who changes the setting while the page is open gets the moving ticker.
        await page.emulateMedia({ reducedMotion: 'no-preference' });
        await waitState(page, 'running');
        assert.equal(await page.$$eval('.tk-copy', (els) => els.length), 2);
    });

    test('the still list keeps clear of the entry box border, with scroll bars that take room', async () => {
        // Playwright hides Chromium's scroll bars; this browser shows them as a desktop does.
        const scrolling = await launchBrowser({ ignoreDefaultArgs: ['--hide-scrollbars'] });
        const files = { 'my.txt': fixture('my.txt'), 'medium.xml': fixture('medium.xml'), 'rdf.xml': fixture('rdf.xml') };
        const red = { entrydrawborder: 'true', entrybdrdashed: 'false', entrybdrclr: '0xFF0000' };
        const cases = [
            ['an upright list longer than the box', { newsurl2: 'medium.xml', newsurl3: 'rdf.xml' }, ['vertical']],
            ['an upright list that fits', { newsurl2: '' }, []],
            ['a list across', { newshorz: 'true', newsurl2: 'medium.xml' }, ['horizontal']],
        ];
        try {
            for (const [name, replacements, bars] of cases) {
                const page = await openTicker({ ...red, ...replacements }, { files, media: { reducedMotion: 'reduce' }, context: scrolling });
                await waitState(page, 'static');
                const shown = await page.$eval('.tk-viewport', (v) => [
                    v.offsetWidth > v.clientWidth && 'vertical', v.offsetHeight > v.clientHeight && 'horizontal'].filter(Boolean));
                // The entry box spans 1 to 298 across and down: its right column and bottom row.
                const png = (await page.locator('.velmora-rovanel').screenshot()).toString('base64');
                const covered = await page.evaluate(async (data) => {
                    const image = new Image();
                    image.src = `data:image/png;base64,${data}`;
                    await image.decode();
                    const ctx = Object.assign(document.createElement('canvas'), { width: image.width, height: image.height })
                        .getContext('2d', { willReadFrequently: true });
                    ctx.drawImage(image, 0, 0);
                    const off = [];
                    const check = (x, y) => {
                        const [r, g, b] = ctx.getImageData(x, y, 1, 1).data;
                        if (r < 200 || g > 60 || b > 60) off.push([x, y]);
                    };
                    for (let y = 1; y <= 198; y++) check(298, y);
                    for (let x = 1; x <= 298; x++) check(x, 198);
                    return off.length;
                }, png);
                assert.deepEqual({ bars: shown, covered }, { bars, covered: 0 }, name);
            }
        } finally {
            await scrolling.close();
        }
    });
});

describe('problems', () => {
    const cases = [
        ['a feed that is not XML', { newsurl1: 'broken.txt', newsurl2: '' }, 'The news could not be loaded.'],
        ['a feed that is missing', { newsurl1: 'gone.txt', newsurl2: '' }, 'The news could not be loaded.'],
        ['a feed of another scheme', { newsurl1: 'ftp://127.0.0.1/x', newsurl2: '' }, 'The news could not be loaded.'],
        ['no feed at all', { newsurl1: '', newsurl2: '' }, 'There is no news at the moment.'],
    ];
    for (const [name, replacements, message] of cases) {
        test(`${name} gives a short message in the ticker`, async () => {
            const page = await openTicker(replacements, { files: { 'broken.txt': fixture('broken.txt') } });
            await waitState(page, 'message');
            assert.equal(await page.textContent('.velmora-rovanel .tk-message'), message);
            assert.equal(await page.$eval('.velmora-rovanel', (b) => b.offsetWidth), 300);
        });
    }

    test('a settings file that cannot be read gives a message, not a broken page', async () => {
        for (const settings of ['my-missing.xml', 'my.txt']) {
            const page = await openTicker({}, {
                page: `<!DOCTYPE html><body><div class="velmora-rovanel" style="width:300px;height:200px;"></div>\r\n`
                    + `<script src="my.js" data-settings="${settings}"></script><p id="after">rest of page</p></body>`,
            });
            await waitState(page, 'message');
            assert.equal(await page.textContent('.tk-message'), 'The news ticker could not be loaded.');
            assert.equal(await page.textContent('#after'), 'rest of page');
        }
    });

    test('a page opened from disk says that it needs a web server', async () => {
        const dir = outputSet({ settings: settingsText(), files: { 'my.txt': fixture('my.txt'), 'my.html': embedPage('my', 300, 200) } });
        const page = await browser.newPage();
        // The browser's guard lets nothing but 127.0.0.1 through; these files are the test's own.
        await page.route((url) => url.protocol === 'file:' && url.pathname.startsWith(pathToFileURL(dir).pathname),
                         (route) => route.continue());
        await page.goto(pathToFileURL(path.join(dir, 'my.html')).href);
        await waitState(page, 'message');
        assert.equal(await page.textContent('.tk-message'),
                     'The news ticker plays only when this page is opened through a web server or the Preview.');
    });

    test('a feed that another visitor is fetching: the ticker keeps loading and asks again', async () => {
        let fetcher;
        const page = await openTicker({ newsurl2: `http://127.0.0.1:${feeds.port}/slow.xml` }, {
            php: { workers: 3 },
            beforeOpen: async (php) => {
                fetcher = fetch(`${php.url}my.php?feed=2`);
                await new Promise((resolve) => setTimeout(resolve, 300));
            },
        });
        const busy = await page.waitForResponse((r) => r.url().includes('my.php?feed=2') && r.status() === 503);
        assert.equal(busy.headers()['retry-after'], '2');
        assert.equal(await page.$eval('.velmora-rovanel', (b) => b.getAttribute('data-state')), 'loading');
        assert.equal((await fetcher).status, 200);
        await waitState(page, 'running');
        assert.ok(page.requests.filter((r) => r.url().includes('my.php?feed=2')).length >= 2);
        assert.equal(await page.$$eval('.tk-copy:first-child .tk-entry', (els) => els.length), 4);
    });

    test('one bad feed among good ones leaves the good entries', async () => {
        const page = await openTicker({ newsurl1: 'broken.txt' }, { files: { 'broken.txt': fixture('broken.txt') } });
        await waitState(page, 'running');
        assert.equal(await page.$$eval('.tk-copy:first-child .tk-entry', (els) => els.length), 2);
    });
});

test('two tickers share a page, each with its own settings', async () => {
    const second = settingsText({ mainwidth: '200', newswidth: '198', newshorz: 'true', newsurl2: '' });
    const pageHtml = embedPage('my', 300, 200).replace('</body>', '<div class="velmora-rovanel" style="width:200px;height:100px;"></div>\r\n'
        + '<script src="my.js" data-settings="other.xml"></script></body>');
    const page = await openTicker({}, { page: pageHtml, files: { 'my.txt': fixture('my.txt'), 'other.xml': second } });
    await waitState(page, 'running', '.velmora-rovanel:nth-of-type(1)');
    await page.waitForFunction(() => [...document.querySelectorAll('.velmora-rovanel')].every((b) => b.dataset.state === 'running'));
    const boxes = await page.$$eval('.velmora-rovanel', (els) => els.map((b) => ({
        width: b.offsetWidth, horizontal: b.classList.contains('tk-horizontal'),
        entries: b.querySelectorAll('.tk-copy:first-child .tk-entry').length })));
    assert.deepEqual(boxes, [{ width: 300, horizontal: false, entries: 4 }, { width: 200, horizontal: true, entries: 2 }]);
});
