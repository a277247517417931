// The feed loader: only the feeds its own settings file names, never the private network,
// never more than the size cap, and the last good copy while a feed is down.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fixture, fpmBinaries, launchBrowser, outputSet, serveXml, settingsText, sourceDir, startFeedServer, startFpm,
         startPhp } from './lib/harness.mjs';

const feedBody = fixture('feed.xml');
const fpmMissing = fpmBinaries() ? false : 'php-fpm or nginx is not installed (tools/install-deps.sh installs them)';
let feeds;
let feedDown = false;
const servers = [];

before(async () => {
    feeds = await startFeedServer({
        '/feed.xml': serveXml(feedBody),
        '/flaky.xml': (request, response) => {
            response.writeHead(feedDown ? 503 : 200, { 'Content-Type': 'text/xml' });
            response.end(feedDown ? 'down' : feedBody);
        },
        '/big.xml': (request, response) => {
            response.writeHead(200, { 'Content-Type': 'text/xml' });
            response.end(`<rss>${'x'.repeat(8700 * 1024)}</rss>`);
        },
        '/big-unreadable.xml': serveXml(`<rss><item>${'a < b '.repeat(400 * 1024)}</item></rss>`),
        '/unreadable.xml': serveXml('<rss><item>a < b</item></rss>'),
        '/html.xml': serveXml('Service unavailable, try later', 'text/html'),
        '/same-host.xml': (request, response) => {
            response.writeHead(302, { Location: '/feed.xml' });
            response.end();
        },
        '/other-host.xml': (request, response) => {
            response.writeHead(301, { Location: 'http://10.1.2.3/feed.xml' });
            response.end();
        },
        '/metadata.xml': (request, response) => {
            response.writeHead(302, { Location: 'http://169.254.169.254/latest/meta-data/' });
            response.end();
        },
        '/redirect': (request, response) => {
            response.writeHead(302, { Location: new URL(request.url, 'http://x').searchParams.get('to') });
            response.end();
        },
        '/echo.xml': (request, response) => {
            response.writeHead(200, { 'Content-Type': 'text/xml' });
            response.end(`<rss><url>${request.url}</url></rss>`);
        },
    });
});
after(async () => {
    await Promise.all(servers.map((s) => s.stop()));
    await feeds?.stop();
});

// A loader beside a settings file whose newsurl1.. are these addresses.
async function loader(addresses, options) {
    const replacements = { newsurl1: '', newsurl2: '' };
    addresses.forEach((address, i) => { replacements[`newsurl${i + 1}`] = address.replaceAll('&', '&amp;'); });
    const php = await startPhp(outputSet({ base: 'ticker', settings: settingsText(replacements) }), options);
    servers.push(php);
    return {
        php,
        get: (query) => fetch(`${php.url}ticker.php${query}`, { redirect: 'manual' }),
    };
}

describe('serves', () => {
    test('the feed of the number asked for, as XML that cannot run as a page', async () => {
        const { get } = await loader(['my.txt', `${feeds.url}/feed.xml`]);
        const response = await get('?feed=2');
        assert.equal(response.status, 200);
        assert.deepEqual(Buffer.from(await response.arrayBuffer()), feedBody);
        assert.equal(response.headers.get('content-type'), 'application/xml');
        assert.match(response.headers.get('content-security-policy'), /sandbox/);
        assert.equal(response.headers.get('x-content-type-options'), 'nosniff');
    });

    test('the address exactly as the settings file holds it, query and all', async () => {
        const { get } = await loader([`${feeds.url}/echo.xml?a=1&b=two`]);
        const response = await get('?feed=1&url=http://127.0.0.1:1/other');
        assert.equal(await response.text(), '<rss><url>/echo.xml?a=1&b=two</url></rss>');
    });

    test('a redirect on the same host, which is checked again', async () => {
        const { get } = await loader([`${feeds.url}/same-host.xml`]);
        const response = await get('?feed=1');
        assert.equal(response.status, 200);
        assert.deepEqual(Buffer.from(await response.arrayBuffer()), feedBody);
    });

    test('the last good copy while the feed is down, and none when there never was one', async () => {
        feedDown = false;
        const { get, php } = await loader([`${feeds.url}/flaky.xml`]);
        assert.equal((await get('?feed=1')).headers.get('x-tickerine-cache'), 'new');
        assert.equal((await get('?feed=1')).headers.get('x-tickerine-cache'), 'fresh');
        // Age the cached copy past its lifetime, then take the feed down.
        const folder = fs.readdirSync(php.cacheDir).map((f) => path.join(php.cacheDir, f))[0];
        for (const file of fs.readdirSync(folder)) {
            fs.utimesSync(path.join(folder, file), new Date(0), new Date(Date.now() - 3600 * 1000));
        }
        feedDown = true;
        try {
            const stale = await get('?feed=1');
            assert.equal(stale.status, 200);
            assert.equal(stale.headers.get('x-tickerine-cache'), 'stale');
            assert.deepEqual(Buffer.from(await stale.arrayBuffer()), feedBody);
            const fresh = await loader([`${feeds.url}/flaky.xml`]);
            assert.equal((await fresh.get('?feed=1')).status, 502);
        } finally {
            feedDown = false;
        }
    });
});

describe('refuses', () => {
    const numbers = [['?feed=3', 404], ['?feed=0', 400], ['?feed=abc', 400], ['', 400], ['?feed[]=1', 400],
                     ['?feed=1e1', 400], ['?feed=-1', 400]];
    test('feed numbers that its settings file does not name', async () => {
        const { get } = await loader(['my.txt', `${feeds.url}/feed.xml`]);
        for (const [query, status] of numbers) assert.equal((await get(query)).status, status, query);
    });

    const addresses = [
        ['a private address', 'http://192.168.1.10/feed.xml', 403],
        ['another private network', 'http://10.0.0.1/feed.xml', 403],
        ['a link-local address', 'http://169.254.169.254/latest/meta-data/', 403],
        ['a loopback address other than the test server', 'http://127.0.0.2/feed.xml', 403],
        ['IPv6 loopback', 'http://[::1]/feed.xml', 403],
        ['IPv4 behind an IPv6 prefix', 'http://[64:ff9b::a00:1]/feed.xml', 403],
        ['IPv4 in an IPv6 mapped address', 'http://[::ffff:127.0.0.1]/feed.xml', 403],
        ['loopback in an IPv4-compatible address', 'http://[::127.0.0.1]/feed.xml', 403],
        ['the metadata address in an IPv4-compatible address', 'http://[::169.254.169.254]/latest/', 403],
        ['loopback in an IPv4-translated address', 'http://[::ffff:0:7f00:1]/feed.xml', 403],
        ['loopback behind a 6to4 prefix', 'http://[2002:7f00:1::]/feed.xml', 403],
        ['an address the parser cannot read', 'http:///feed.xml', 403],
        ['an address of another scheme', 'file:///etc/passwd', 403],
        ['ftp', 'ftp://127.0.0.1/feed.xml', 403],
        ['the My News file name', 'my.txt', 403],
    ];
    for (const [name, address, status] of addresses) {
        test(name, async () => {
            const { get } = await loader([address]);
            const response = await get('?feed=1');
            assert.equal(response.status, status);
            assert.doesNotMatch(await response.text(), /root:|<rss/);
        });
    }

    test('loopback when the test switch is off, as on a published site', async () => {
        const { get } = await loader([`${feeds.url}/feed.xml`], { allowLoopback: false });
        assert.equal((await get('?feed=1')).status, 403);
    });

    // On php-fpm the switch counts only in the pool's own environment: a variable that the web
    // server passes with the request (fastcgi_param, Apache's SetEnv) is not it.
    const fpmSwitches = [
        ['open when the pool\'s environment sets the switch', { allowLoopback: true }, 200],
        ['refused when the switch is off', { allowLoopback: false }, 403],
        ['refused when only the web server passes the switch',
         { allowLoopback: false, params: { TK_LOADER_TEST_ALLOW_LOOPBACK: '1' } }, 403],
    ];
    for (const [name, options, status] of fpmSwitches) {
        test(`loopback on php-fpm: ${name}`, { skip: fpmMissing }, async () => {
            const dir = outputSet({ base: 'ticker', settings: settingsText({ newsurl1: `${feeds.url}/feed.xml` }) });
            const php = await startFpm(dir, { workers: 1, ...options });
            servers.push(php);
            const response = await fetch(`${php.url}ticker.php?feed=1`);
            assert.equal(response.status, status);
            if (status === 200) assert.deepEqual(Buffer.from(await response.arrayBuffer()), feedBody);
        });
    }

    const answers = [
        ['an oversized feed', '/big.xml', 502, /too large/],
        ['a feed over 1 MiB that cannot be trimmed', '/big-unreadable.xml', 502, /too large/],
        ['a redirect to a private host', '/other-host.xml', 403, /not allowed/],
        ['a redirect to the metadata address', '/metadata.xml', 403, /not allowed/],
        ['an answer that is not XML', '/html.xml', 502, /not XML/],
        ['a feed that is not there', '/missing.xml', 502, /404/],
    ];
    const embedded = ['::127.0.0.1', '::169.254.169.254', '::ffff:0:7f00:1', '2002:7f00:1::',
                      '2001:0:4136:e378:8000:63bf:80ff:fffe'];
    test('a redirect to IPv4 loopback or metadata inside an IPv6 address', async () => {
        for (const ip of embedded) {
            const target = encodeURIComponent(`http://[${ip}]:${feeds.port}/feed.xml`);
            const { get } = await loader([`${feeds.url}/redirect?to=${target}`]);
            const response = await get('?feed=1');
            assert.equal(response.status, 403, ip);
            assert.match(await response.text(), /not allowed/, ip);
        }
    });

    for (const [name, route, status, message] of answers) {
        test(name, async () => {
            const { get } = await loader([`${feeds.url}${route}`]);
            const response = await get('?feed=1');
            assert.equal(response.status, status);
            assert.match(await response.text(), message);
        });
    }
});

// A feed in the given encoding: `text` as UTF-16 or UTF-32 code units in either byte order, or
// one byte per character (Latin-1 and windows-1252 as far as these cases go).
function encoded(text, encoding, bom) {
    const units = [...text].map((c) => c.codePointAt(0));
    if (encoding === 'latin1') return Buffer.from(units);
    const little = encoding.endsWith('le');
    const parts = [];
    const push = (value, width) => {
        const b = Buffer.alloc(width);
        if (width === 2) (little ? b.writeUInt16LE(value) : b.writeUInt16BE(value));
        else (little ? b.writeUInt32LE(value) : b.writeUInt32BE(value));
        parts.push(b);
    };
    const width = encoding.startsWith('utf-32') ? 4 : 2;
    if (bom) push(0xfeff, width);
    for (const code of units) {
        if (width === 2 && code > 0xffff) {
            push(0xd800 + ((code - 0x10000) >> 10), 2);
            push(0xdc00 + ((code - 0x10000) & 0x3ff), 2);
        } else push(code, width);
    }
    return Buffer.concat(parts);
}

describe('encodings', () => {
    const title = 'Caf\u00e9 \u201cs\u00fcr\u201d \u{1F600}';
    const rss = (declaration) => `${declaration}<rss><channel><item><title>${title}</title></item></channel></rss>`;
    const latin = rss('').replace(' \u{1F600}', '');
    // [name, body, Content-Type, status, what the answer holds]
    const cases = [
        ['UTF-16 little-endian with a byte-order mark', encoded(rss('<?xml version="1.0" encoding="UTF-16"?>'), 'utf-16le', true),
         'text/xml', 200, rss('<?xml version="1.0" encoding="UTF-8"?>')],
        ['UTF-16 big-endian with a byte-order mark', encoded(rss(''), 'utf-16be', true), 'text/xml', 200, rss('')],
        ['UTF-32 little-endian with a byte-order mark', encoded(rss("<?xml version='1.0' encoding='utf-32'?>"), 'utf-32le', true),
         'application/xml', 200, rss("<?xml version='1.0' encoding='UTF-8'?>")],
        ['UTF-32 big-endian with a byte-order mark', encoded(rss(''), 'utf-32be', true), 'text/xml', 200, rss('')],
        ['windows-1252 named only in the header', encoded(latin.replace('\u201c', '\x93').replace('\u201d', '\x94'), 'latin1'),
         'text/xml; charset=windows-1252', 200, latin],
        ['ISO-8859-1 in the header outranks a declaration', encoded(latin.replace('<rss>', '<?xml version="1.0" encoding="UTF-8"?><rss>')
            .replace(/[\u201c\u201d]/g, '"'), 'latin1'),
         'text/xml; charset="ISO-8859-1"', 200, latin.replace('<rss>', '<?xml version="1.0" encoding="UTF-8"?><rss>').replace(/[\u201c\u201d]/g, '"')],
        ['UTF-16 cut in the middle of a character', encoded(rss(''), 'utf-16le', true).subarray(0, 41), 'text/xml', 502,
         /not valid UTF-16LE/],
        ['a lone surrogate', Buffer.concat([encoded('<rss>', 'utf-16be', true), Buffer.from([0xdc, 0x00])]), 'text/xml', 502,
         /not valid UTF-16BE/],
        ['a character set nobody knows', Buffer.from(rss('')), 'text/xml; charset=x-tickerine-none', 502,
         /x-tickerine-none/],
        ['a page instead of a feed', Buffer.from('  Service down'), 'text/html; charset=utf-8', 502,
         /not XML: it begins with "Service down"/],
    ];
    test('feeds in UTF-16, UTF-32 and header-only character sets are passed on as UTF-8; the rest is refused with why', async () => {
        const upstream = await startFeedServer(Object.fromEntries(cases.map(([, body, type], i) => [`/${i}.xml`, serveXml(body, type)])));
        try {
            const { get } = await loader(cases.map((c, i) => `${upstream.url}/${i}.xml`));
            for (const [i, [name, , , status, expected]] of cases.entries()) {
                const response = await get(`?feed=${i + 1}`);
                const text = Buffer.from(await response.arrayBuffer()).toString('utf8');
                assert.equal(response.status, status, name);
                if (typeof expected === 'string') {
                    assert.equal(text, expected, name);
                    assert.equal(response.headers.get('content-type'), 'application/xml; charset=UTF-8', name);
                } else {
                    assert.match(text, expected, name);
                }
            }
        } finally {
            await upstream.stop();
        }
    });
});

test('gives up on a feed server that never answers within its time limit', async () => {
    const sockets = [];
    const silent = await new Promise((resolve) => {
        const server = net.createServer((socket) => sockets.push(socket));
        server.listen(0, '127.0.0.1', () => resolve(server));
    });
    try {
        const { get } = await loader([`http://127.0.0.1:${silent.address().port}/feed.xml`]);
        const started = Date.now();
        const response = await get('?feed=1');
        assert.equal(response.status, 504);
        assert.ok(Date.now() - started < 12000, `${Date.now() - started} ms`);
    } finally {
        sockets.forEach((s) => s.destroy());
        silent.close();
    }
});

// A host that takes no connection costs the connect time, not the whole time limit: a listening
// socket whose one-place queue is full lets further connections hang.
test('gives up on a host that takes no connection after its short connect time', async (t) => {
    const holder = spawn('/usr/bin/python3', ['-c', 'import socket, sys, time\n'
        + "s = socket.socket(); s.bind(('127.0.0.1', 0)); s.listen(0)\n"
        + 'print(s.getsockname()[1], flush=True); sys.stdin.read()'], { stdio: ['pipe', 'pipe', 'inherit'] });
    const filler = [];
    try {
        const port = Number(await new Promise((resolve) => holder.stdout.once('data', resolve)));
        // Fill the queue; connections beyond it hang.
        for (let i = 0; i < 2; i++) {
            const socket = net.connect(port, '127.0.0.1');
            socket.on('error', () => {});
            filler.push(socket);
        }
        await sleep(200);
        const { get } = await loader([`http://127.0.0.1:${port}/feed.xml`]);
        const started = Date.now();
        const response = await get('?feed=1');
        const elapsed = Date.now() - started;
        t.diagnostic(`${elapsed} ms`);
        assert.equal(response.status, 502);
        assert.match(await response.text(), /does not answer/);
        assert.ok(elapsed >= 2500 && elapsed < 4800, `${elapsed} ms against a connect time of 3 s and a limit of 10 s`);
    } finally {
        filler.forEach((s) => s.destroy());
        holder.stdin.end();
        holder.kill();
    }
});

test('a feed sent in chunks, as some servers do even to HTTP/1.0', async () => {
    const raw = await new Promise((resolve) => {
        const server = net.createServer((socket) => socket.once('data', () => socket.end(
            'HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n\r\n'
            + '5\r\n<rss>\r\na;ext=1\r\n<channel/>\r\n6\r\n</rss>\r\n0\r\n\r\n')));
        server.listen(0, '127.0.0.1', () => resolve(server));
    });
    try {
        const { get } = await loader([`http://127.0.0.1:${raw.address().port}/feed.xml`]);
        const response = await get('?feed=1');
        assert.equal(response.status, 200);
        assert.equal(await response.text(), '<rss><channel/></rss>');
    } finally {
        raw.close();
    }
});

// Runs PHP code with the loader's functions loaded and no request answered; `input` is $input.
function withLoader(code, input) {
    const script = `define('TK_LOADER_LIBRARY', true); require $argv[1]; $input = json_decode($argv[2], true); ${code}`;
    const output = execFileSync('php', ['-r', script, '--', path.join(sourceDir, 'data/program/php/loader.php'),
                                        JSON.stringify(input)]);
    return JSON.parse(output.toString('utf8'));
}

// The table of addresses that the program's feed copies are held to as well.
function addressTable() {
    const text = fs.readFileSync(path.join(sourceDir, 'tests/data/platform/public-addresses.txt'), 'utf8');
    return Object.fromEntries(text.split('\n').map((line) => line.replace(/#.*/, '').trim()).filter(Boolean)
        .map((line) => line.split(/\s+/)).map(([address, kind]) => [address, kind === 'public']));
}

test('the address check sees IPv4 inside every IPv6 form, whatever its notation', () => {
    const table = addressTable();
    assert.ok(Object.keys(table).length > 40);
    for (const address of ['::ffff:127.0.0.1', '2002:7f00:1::', '::93.184.216.34', 'not-an-address']) {
        assert.equal(table[address], false, address);
    }
    const answers = withLoader('echo json_encode(array_map(fn ($ip) => tk_public_ip($ip), $input));',
                               Object.keys(table));
    assert.deepEqual(Object.fromEntries(Object.keys(table).map((ip, i) => [ip, answers[i]])), table);
});

// The cache folder of a loader, whose name anyone on the host can compute.
function cacheFolder(php) {
    const loaderFile = fs.realpathSync(path.join(php.dir, 'ticker.php'));
    return path.join(php.cacheDir, `tickerine-feeds-${crypto.createHash('md5').update(loaderFile).digest('hex')}`);
}

describe('the cache folder', () => {
    const plantings = [
        ['open to every user', (folder) => { fs.mkdirSync(folder); fs.chmodSync(folder, 0o777); }],
        ['a link to a private folder', (folder) => {
            const target = path.join(path.dirname(folder), 'elsewhere');
            fs.mkdirSync(target, { mode: 0o700 });
            fs.symlinkSync(target, folder);
        }],
    ];
    if (process.getuid?.() === 0) {
        plantings.push(['owned by another user', (folder) => {
            fs.mkdirSync(folder, { mode: 0o700 });
            fs.chownSync(folder, 65534, 65534);
        }]);
    }
    for (const [name, plant] of plantings) {
        test(`made beforehand, ${name}, is not used: nothing planted is served or written`, async () => {
            const address = `${feeds.url}/feed.xml`;
            const { get, php } = await loader([address]);
            const folder = cacheFolder(php);
            plant(folder);
            const copy = path.join(folder, `${crypto.createHash('sha1').update(address).digest('hex')}.cache`);
            fs.writeFileSync(copy, 'application/xml\n<rss><item><title>Planted</title></item></rss>');
            for (let i = 0; i < 2; i++) {
                const response = await get('?feed=1');
                assert.equal(response.headers.get('x-tickerine-cache'), 'new');
                assert.deepEqual(Buffer.from(await response.arrayBuffer()), feedBody);
            }
            assert.deepEqual(fs.readdirSync(folder), [path.basename(copy)]);
        });
    }

    test('that the loader makes is its user\'s alone', async () => {
        const { get, php } = await loader([`${feeds.url}/feed.xml`]);
        assert.equal((await get('?feed=1')).status, 200);
        const info = fs.lstatSync(cacheFolder(php));
        assert.ok(info.isDirectory());
        assert.equal(info.mode & 0o777, 0o700);
        assert.equal(info.uid, process.getuid());
    });
});

// A feed server that counts its connections and answers each one `delay` ms late, or never.
async function startCountingServer(body) {
    // `log` holds each connection: when it opened, its request line and when it closed.
    const state = { connections: 0, closed: 0, hang: false, delay: 0, log: [] };
    const sockets = [];
    const server = net.createServer((socket) => {
        state.connections++;
        const entry = { opened: Date.now(), request: '', closed: null };
        state.log.push(entry);
        sockets.push(socket);
        socket.on('error', () => {});
        socket.on('close', () => {
            state.closed++;
            entry.closed = Date.now();
        });
        socket.once('data', (chunk) => {
            entry.request = chunk.toString('latin1').split('\r\n')[0];
            if (state.hang) return;
            setTimeout(() => {
                socket.write(`HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\nContent-Length: ${body.length}\r\n\r\n`);
                socket.end(body);
            }, state.delay);
        });
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        state,
        url: `http://127.0.0.1:${server.address().port}`,
        stop: () => {
            sockets.forEach((s) => s.destroy());
            server.close();
        },
    };
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Makes every cached copy of a loader an hour old, past its lifetime.
function ageCopies(php) {
    const folder = cacheFolder(php);
    for (const file of fs.readdirSync(folder)) {
        fs.utimesSync(path.join(folder, file), new Date(0), new Date(Date.now() - 3600 * 1000));
    }
}

async function visitors(count, get) {
    return Promise.all(Array.from({ length: count }, async () => {
        const response = await get('?feed=1');
        return { status: response.status, cache: response.headers.get('x-tickerine-cache'),
                 retryAfter: response.headers.get('retry-after'), body: Buffer.from(await response.arrayBuffer()) };
    }));
}

describe('visitors at the same time', () => {
    test('of a hanging feed with a stale copy are answered at once while one refreshes it', async (t) => {
        const upstream = await startCountingServer(feedBody);
        try {
            const { get, php } = await loader([`${upstream.url}/feed.xml`], { workers: 4 });
            assert.equal((await get('?feed=1')).headers.get('x-tickerine-cache'), 'new');
            ageCopies(php);
            for (let i = 0; i < 40 && upstream.state.closed === 0; i++) await sleep(50);
            Object.assign(upstream.state, { hang: true, connections: 0, closed: 0 });
            const started = Date.now();
            const answers = await visitors(20, get);
            t.diagnostic(`20 visitors answered in ${Date.now() - started} ms`);
            // No fetch has given up yet (that takes the loader's 10 s time limit): no one waited for the feed.
            assert.equal(upstream.state.closed, 0);
            for (const answer of answers) {
                assert.equal(answer.status, 200);
                assert.equal(answer.cache, 'stale');
                assert.deepEqual(answer.body, feedBody);
            }
            for (let i = 0; i < 40 && upstream.state.connections === 0; i++) await sleep(50);
            await sleep(300);
            assert.equal(upstream.state.connections, 1);
            assert.equal(upstream.state.closed, 0);
        } finally {
            upstream.stop();
        }
    });

    test('of a slow feed without a copy cause one fetch; the others come back for its copy', async () => {
        const upstream = await startCountingServer(feedBody);
        upstream.state.delay = 1500;
        try {
            const { get } = await loader([`${upstream.url}/feed.xml`], { workers: 6 });
            const answers = await visitors(6, get);
            const fetcher = answers.filter((a) => a.cache === 'new');
            assert.equal(fetcher.length, 1);
            assert.deepEqual(fetcher[0].body, feedBody);
            for (const answer of answers.filter((a) => a.cache !== 'new')) {
                assert.equal(answer.status, 503);
                assert.equal(answer.cache, 'busy');
                assert.equal(answer.retryAfter, '2');
            }
            for (const answer of await visitors(5, get)) {
                assert.equal(answer.status, 200);
                assert.equal(answer.cache, 'fresh');
                assert.deepEqual(answer.body, feedBody);
            }
            assert.equal(upstream.state.connections, 1);
        } finally {
            upstream.stop();
        }
    });

    test('of a hanging feed without a copy cause one fetch, whose failure they all get after it', async () => {
        const upstream = await startCountingServer(feedBody);
        upstream.state.hang = true;
        try {
            const { get } = await loader([`${upstream.url}/feed.xml`], { workers: 3 });
            const started = Date.now();
            const answers = await visitors(3, get);
            assert.deepEqual(answers.map((a) => a.status).sort(), [503, 503, 504]);
            assert.deepEqual((await visitors(3, get)).map((a) => a.status), [504, 504, 504]);
            assert.equal(upstream.state.connections, 1);
            // One time limit, the fetcher's, and no one waits for it.
            assert.ok(Date.now() - started < 20000, `${Date.now() - started} ms`);
        } finally {
            upstream.stop();
        }
    });
});

// A site with 8 PHP workers, a feed server that takes connections and never answers, and 12
// visitors of the ticker at once. The fetch takes the loader's 10 s limit.
// - PHP's own server (PHP_CLI_SERVER_WORKERS) hands a worker's connections to its script one after
//   the other, so visitors that the fetcher's worker took in before it began wait for it however
//   the loader behaves; visitors and pages that arrive while the feed is fetched show what the
//   loader does. Its bounds are a small part of the 10 s, wide enough for a busy machine.
// - php-fpm (pm = static) behind nginx hands each worker one request at a time: there every
//   visitor but the fetcher, other pages and static files answer within a second, and a stale
//   copy is refreshed after its visitor's answer has been finished.
const hosts = [
    { name: "PHP's own server with 8 workers", quick: 2500, fpm: false,
      start: (dir) => startPhp(dir, { serverWorkers: 8 }) },
    { name: 'php-fpm with 8 workers behind nginx', quick: 1000, fpm: true, skip: fpmMissing,
      start: (dir) => startFpm(dir, { workers: 8 }) },
];

describe('under load', () => {
    const timed = async (get, query = '?feed=1') => {
        const started = Date.now();
        const response = await get(query);
        const body = Buffer.from(await response.arrayBuffer());
        return { status: response.status, cache: response.headers.get('x-tickerine-cache'), body,
                 ms: Date.now() - started, end: Date.now() };
    };
    const waitFor = async (condition, ms) => {
        for (const until = Date.now() + ms; Date.now() < until && !condition();) await sleep(20);
    };

    for (const host of hosts) {
        const { quick } = host;
        const site = async (upstream) => {
            const dir = outputSet({ base: 'ticker', settings: settingsText({ newsurl1: `${upstream.url}/feed.xml` }),
                                    files: { 'other.php': '<?php echo "other page";', 'static.txt': 'static file' } });
            const php = await host.start(dir);
            servers.push(php);
            return { php, get: (query) => fetch(`${php.url}${query.startsWith('?') ? 'ticker.php' : ''}${query}`) };
        };

        describe(host.name, { skip: host.skip }, () => {
            test('a hanging feed without a copy holds one worker: other pages and waiting visitors answer at once',
                 async (t) => {
                     const upstream = await startCountingServer(feedBody);
                     upstream.state.hang = true;
                     try {
                         const { get } = await site(upstream);
                         const first = Promise.all(Array.from({ length: 12 }, () => timed(get)));
                         await waitFor(() => upstream.state.connections > 0, 5000);
                         const [other, file, ...waiting] = await Promise.all([
                             timed(get, 'other.php'), timed(get, 'static.txt'),
                             ...Array.from({ length: 12 }, () => timed(get))]);
                         assert.equal(upstream.state.closed, 0, 'the fetch is still running');
                         t.diagnostic(`while fetching: other.php ${other.ms} ms; static file ${file.ms} ms; `
                                      + `visitors ${waiting.map((a) => a.ms).join(' ')} ms`);
                         assert.equal(other.status, 200);
                         assert.equal(other.body.toString(), 'other page');
                         assert.ok(other.ms < quick, `other.php took ${other.ms} ms`);
                         assert.equal(file.status, 200);
                         assert.equal(file.body.toString(), 'static file');
                         assert.ok(file.ms < quick, `the static file took ${file.ms} ms`);
                         for (const answer of waiting) {
                             assert.deepEqual([answer.status, answer.cache], [503, 'busy']);
                             assert.ok(answer.ms < quick, `a waiting visitor took ${answer.ms} ms`);
                         }
                         const answers = await first;
                         t.diagnostic(`first 12: ${answers.map((a) => `${a.status}:${a.ms}`).join(' ')}`);
                         assert.ok(answers.some((a) => a.status === 504));
                         for (const answer of answers) {
                             assert.ok([503, 504].includes(answer.status), `${answer.status}`);
                         }
                         if (host.fpm) {
                             // One worker per request: only the fetcher waits, for the loader's time limit.
                             const fetchers = answers.filter((a) => a.status === 504);
                             assert.equal(fetchers.length, 1);
                             assert.match(fetchers[0].body.toString(), /too slow/);
                             assert.ok(fetchers[0].ms > 8000, `the fetcher gave up after ${fetchers[0].ms} ms`);
                             for (const answer of answers.filter((a) => a.status !== 504)) {
                                 assert.deepEqual([answer.status, answer.cache], [503, 'busy']);
                                 assert.ok(answer.ms < quick, `a visitor of the first 12 took ${answer.ms} ms`);
                             }
                         }
                         // Within the retry window everyone gets the failure at once, and no one connects again.
                         const again = await Promise.all(Array.from({ length: 12 }, () => timed(get)));
                         for (const answer of again) {
                             assert.equal(answer.status, 504);
                             assert.match(answer.body.toString(), /too slow/);
                             assert.ok(answer.ms < quick, `${answer.ms} ms`);
                         }
                         assert.equal(upstream.state.connections, 1);
                     } finally {
                         upstream.stop();
                     }
                 });

            test('a hanging feed with a stale copy: every visitor gets the copy at once, one refresh connects',
                 async (t) => {
                     const upstream = await startCountingServer(feedBody);
                     try {
                         const { get, php } = await site(upstream);
                         assert.equal((await timed(get)).cache, 'new');
                         // A feed that answers at once is refreshed, also within the short budget of a
                         // server that cannot end an answer early.
                         ageCopies(php);
                         assert.equal((await timed(get)).cache, 'stale');
                         await waitFor(() => upstream.state.closed >= 2, 2000);
                         assert.equal((await timed(get)).cache, 'fresh');
                         assert.equal(upstream.state.connections, 2);
                         ageCopies(php);
                         Object.assign(upstream.state, { hang: true, connections: 0, closed: 0, log: [] });
                         const answers = await Promise.all(Array.from({ length: 12 }, () => timed(get)));
                         t.diagnostic(`visitors ${answers.map((a) => `${a.status}:${a.ms}`).join(' ')}`);
                         for (const answer of answers) {
                             assert.equal(answer.status, 200);
                             assert.equal(answer.cache, 'stale');
                             assert.deepEqual(answer.body, feedBody);
                             assert.ok(answer.ms < quick, `a visitor took ${answer.ms} ms`);
                         }
                         // Where the answer is finished first the refresh gets the loader's full time limit;
                         // elsewhere its short budget.
                         await waitFor(() => upstream.state.closed > 0, host.fpm ? 15000 : 2000);
                         if (host.fpm) {
                             const [refresh] = upstream.state.log;
                             const firstAnswer = Math.min(...answers.map((a) => a.end));
                             t.diagnostic(`refresh: connected ${refresh.opened - firstAnswer} ms after the first `
                                          + `answer, given up after ${refresh.closed - refresh.opened} ms`);
                             assert.match(refresh.request, /^GET \/feed\.xml HTTP\/1\.0$/);
                             assert.ok(refresh.closed - refresh.opened > 8000,
                                       `the refresh gave up after ${refresh.closed - refresh.opened} ms`);
                             for (const answer of answers) {
                                 assert.ok(answer.end < refresh.opened + quick,
                                           'a visitor got the copy while the refresh was running');
                             }
                         }
                         const later = await Promise.all(Array.from({ length: 12 }, () => timed(get)));
                         for (const answer of later) {
                             assert.deepEqual([answer.status, answer.cache], [200, 'stale']);
                             assert.ok(answer.ms < quick, `a later visitor took ${answer.ms} ms`);
                         }
                         assert.equal(upstream.state.connections, 1);
                         assert.equal(upstream.state.log.length, 1);
                     } finally {
                         upstream.stop();
                     }
                 });
        });
    }
});

// A podcast feed of `count` episodes: each entry's shown parts with enclosures, media and show
// notes for players between them, as real podcast feeds have.
function podcast(count) {
    const shown = [];
    const items = [];
    for (let i = 0; i < count; i++) {
        const parts = [`<title>Episode ${i} &amp; guests</title>`, `<link>https://example.test/e/${i}</link>`,
                       `<description><![CDATA[<p>Notes of episode ${i}</p>]]></description>`,
                       `<pubDate>Thu, 10 Dec 2026 08:00:00 GMT</pubDate>`, `<dc:creator>Host ${i}</dc:creator>`,
                       `<content:encoded><![CDATA[<p>All of episode ${i}</p>]]></content:encoded>`,
                       // Kept: an item without a link takes its address from a permanent guid.
                       `<guid isPermaLink="false">ep-${i}</guid>`];
        const bulk = [`<enclosure url="https://cdn.example.test/${i}.mp3" length="52428800" type="audio/mpeg"/>`,
                      `<itunes:summary>${'Chapters, sponsors and links. '.repeat(120)}</itunes:summary>`,
                      `<media:content url="https://cdn.example.test/${i}.mp4"><media:thumbnail/></media:content>`,
                      `<itunes:duration>3600</itunes:duration>`];
        shown.push(`<item>${parts.join('')}</item>`);
        items.push(`<item>${parts.slice(0, 2).join('')}${bulk.slice(0, 3).join('\n')}${parts.slice(2).join('')}`
                   + `${bulk.slice(3).join('')}</item>`);
    }
    const head = '<?xml version="1.0" encoding="UTF-8"?>\n<rss version="2.0" '
        + 'xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd" xmlns:media="http://search.yahoo.com/mrss/" '
        + 'xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:content="http://purl.org/rss/1.0/modules/content/">'
        + '<channel><title>Cast</title><link>https://example.test/</link>';
    return { feed: `${head}${items.join('\n')}</channel></rss>`, shown };
}

describe('large feeds', () => {
    test('a 5 MB podcast feed is passed on trimmed to the entries as the player shows them', async () => {
        const { feed, shown } = podcast(1300);
        assert.ok(feed.length > 5e6, `${feed.length} bytes`);
        const upstream = await startFeedServer({ '/cast.xml': serveXml(feed) });
        try {
            const { get } = await loader([`${upstream.url}/cast.xml`]);
            const response = await get('?feed=1');
            assert.equal(response.status, 200);
            const text = await response.text();
            assert.ok(text.length < feed.length / 5, `${text.length} bytes`);
            assert.deepEqual(text.match(/<item>[\s\S]*?<\/item>/g), shown);
            assert.ok(text.startsWith(feed.slice(0, feed.indexOf('<item>'))));
            assert.doesNotMatch(text, /enclosure|itunes:summary|media:content/);
            // The browser's XML parser, which the player uses, reads it whole.
            const browser = await launchBrowser();
            try {
                const page = await browser.newPage();
                const read = await page.evaluate((xml) => {
                    const doc = new DOMParser().parseFromString(xml, 'application/xml');
                    const items = [...doc.getElementsByTagName('item')];
                    return { errors: doc.getElementsByTagName('parsererror').length, count: items.length,
                             last: items.at(-1).getElementsByTagName('dc:creator')[0].textContent };
                }, text);
                assert.deepEqual(read, { errors: 0, count: 1300, last: 'Host 1299' });
            } finally {
                await browser.close();
            }
        } finally {
            await upstream.stop();
        }
    });

    test('a small feed that cannot be trimmed is passed on as it is, for the player to judge', async () => {
        const { get } = await loader([`${feeds.url}/unreadable.xml`]);
        const response = await get('?feed=1');
        assert.equal(response.status, 200);
        assert.equal(await response.text(), '<rss><item>a < b</item></rss>');
    });

    test('entries are trimmed in every feed form, and what cannot be read is left as it is', () => {
        const table = [
            // Atom: enclosure links and categories go; the page link, typed content and xml:base stay.
            ['<feed xmlns="http://www.w3.org/2005/Atom"><entry xml:base="http://a.test/"><title type="html">A</title>'
             + '<link rel="enclosure" href="a.mp3" length="9"/><link href="p"/><category term="c"/>'
             + '<content type="xhtml"><div xmlns="http://www.w3.org/1999/xhtml"><entry>x</entry></div></content>'
             + '<author><name>N</name></author><updated>2026-12-10T08:00:00Z</updated></entry></feed>',
             '<feed xmlns="http://www.w3.org/2005/Atom"><entry xml:base="http://a.test/"><title type="html">A</title>'
             + '<link href="p"/>'
             + '<content type="xhtml"><div xmlns="http://www.w3.org/1999/xhtml"><entry>x</entry></div></content>'
             + '<author><name>N</name></author><updated>2026-12-10T08:00:00Z</updated></entry></feed>'],
            // RSS 1.0 with modules under other prefixes, and markup-like text in CDATA, comments and attributes.
            ['<!DOCTYPE rdf:RDF [<!ENTITY d "-">]>\n<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#" '
             + 'xmlns="http://purl.org/rss/1.0/" xmlns:x="http://purl.org/dc/elements/1.1/"><channel><title>C</title>'
             + '</channel><item rdf:about="u"><title>T&d;</title>\n  <x:subject a="i>j">s</x:subject>\n  '
             + '<description><![CDATA[</item><enclosure/>]]></description><!-- <guid> --><x:date>2026</x:date>'
             + '</item></rdf:RDF>',
             '<!DOCTYPE rdf:RDF [<!ENTITY d "-">]>\n<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#" '
             + 'xmlns="http://purl.org/rss/1.0/" xmlns:x="http://purl.org/dc/elements/1.1/"><channel><title>C</title>'
             + '</channel><item rdf:about="u"><title>T&d;</title>\n  '
             + '<description><![CDATA[</item><enclosure/>]]></description><!-- <guid> --><x:date>2026</x:date>'
             + '</item></rdf:RDF>'],
            ['<rss><channel><item><title>kept</title></item></channel></rss>',
             '<rss><channel><item><title>kept</title></item></channel></rss>'],
            ['\n  <?xml version="1.0"?>\n<rss/>', '<?xml version="1.0"?>\n<rss/>'],
            ['<rss><channel><item><title>open</title></channel></rss>', null],
            ['<rss><item>a < b</item></rss>', null],
            ['<rss/><rss/>', null],
        ];
        const trimmed = withLoader('echo json_encode(array_map(fn ($xml) => tk_trim_feed($xml), $input));',
                                   table.map(([feed]) => feed));
        assert.deepEqual(trimmed, table.map(([, expected]) => expected));
    });
});
