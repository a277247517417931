// Servers, output sets and the browser for the web tests. Everything listens on 127.0.0.1
// only and is stopped by the test that started it.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = process.env.TK_SOURCE_DIR || path.resolve(here, '../../..');
export const fixturesDir = path.join(sourceDir, 'tests/web/fixtures');
const programData = path.join(sourceDir, 'data/program');

const made = [];
// PHP servers by process group: the workers a server forks outlive it unless the group is ended.
const phpGroups = new Set();
function endGroup(pid, signal) {
    try {
        process.kill(-pid, signal);
    } catch {
        // already gone
    }
    phpGroups.delete(pid);
}
process.on('exit', () => {
    for (const pid of [...phpGroups]) endGroup(pid, 'SIGKILL');
    for (const dir of made) fs.rmSync(dir, { recursive: true, force: true });
});

export function tempDir(prefix) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
    made.push(dir);
    return dir;
}

export function fixture(name) {
    return fs.readFileSync(path.join(fixturesDir, name));
}

// The settings fixture with some attributes replaced, keeping its layout.
export function settingsText(replacements = {}, name = 'ticker.xml') {
    let text = fixture(name).toString('utf8');
    for (const [attribute, value] of Object.entries(replacements)) {
        const pattern = new RegExp(` ${attribute}="[^"]*"`);
        text = pattern.test(text) ? text.replace(pattern, ` ${attribute}="${value}"`)
                                  : text.replace('\r\n>', `\r\n ${attribute}="${value}"\r\n>`);
    }
    return text;
}

// An output set as the tool writes it: base.xml, base.html, base.js, base.php and the news file.
export function outputSet({ base = 'my', settings, files = {} }) {
    const dir = tempDir('tk-set-');
    fs.copyFileSync(path.join(programData, 'swf/rovanel.js'), path.join(dir, `${base}.js`));
    fs.copyFileSync(path.join(programData, 'php/loader.php'), path.join(dir, `${base}.php`));
    fs.writeFileSync(path.join(dir, `${base}.xml`), settings);
    for (const [name, content] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), content);
    return dir;
}

export function embedPage(base, width, height) {
    return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>t</title></head><body style="margin:0">`
        + `<div class="velmora-rovanel" style="width:${width}px;height:${height}px;"></div>\r\n`
        + `<script src="${base}.js" data-settings="${base}.xml"></script></body></html>`;
}

function freePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer();
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// PHP's built-in server on a folder; `allowLoopback` is the loader's test-only switch. With
// `workers` it is a pool of that many servers, each running one request at a time as FastCGI
// and prefork hosts do; with `serverWorkers` it is one server forking that many workers
// (PHP_CLI_SERVER_WORKERS), which share its port as the workers of a small PHP pool do.
export async function startPhp(dir, { allowLoopback = true, workers = 1, serverWorkers = 0 } = {}) {
    const tmp = tempDir('tk-php-tmp-');
    const env = { ...process.env, TK_LOADER_TEST_ALLOW_LOOPBACK: allowLoopback ? '1' : '0' };
    if (serverWorkers > 0) env.PHP_CLI_SERVER_WORKERS = String(serverWorkers);
    else delete env.PHP_CLI_SERVER_WORKERS;
    const servers = await Promise.all(Array.from({ length: workers }, () => startOnePhp(dir, tmp, env)));
    const pool = workers > 1 ? await startPool(servers) : null;
    return {
        url: `http://127.0.0.1:${pool ? pool.port : servers[0].port}/`,
        dir,
        cacheDir: tmp,
        stop: async () => {
            pool?.close();
            await Promise.all(servers.map((server) => server.stop()));
        },
    };
}

// A free port can be taken by another test's server before PHP binds it; the port answering
// is then not ours. PHP says on standard error when it listens, so wait for that, and take
// another port when it could not bind.
async function startOnePhp(dir, tmp, env) {
    for (let attempt = 0; ; attempt++) {
        const port = await freePort();
        const child = spawn('php', ['-d', `sys_temp_dir=${tmp}`, '-S', `127.0.0.1:${port}`, '-t', dir],
                            { cwd: dir, env, stdio: ['ignore', 'ignore', 'pipe'], detached: true });
        phpGroups.add(child.pid);
        const started = await new Promise((resolve) => {
            let seen = '';
            const timer = setTimeout(() => resolve(false), 10000);
            const done = (ok) => { clearTimeout(timer); child.stderr.off('data', onData); resolve(ok); };
            const onData = (chunk) => {
                seen += chunk;
                if (seen.includes(`(http://127.0.0.1:${port}) started`)) done(true);
            };
            child.stderr.on('data', onData);
            child.once('exit', () => done(false));
        });
        child.stderr.resume();
        if (started) {
            return {
                port,
                stop: () => new Promise((resolve) => {
                    if (child.exitCode !== null) {
                        endGroup(child.pid, 'SIGKILL');
                        return resolve();
                    }
                    child.once('exit', () => {
                        endGroup(child.pid, 'SIGKILL');
                        resolve();
                    });
                    endGroup(child.pid, 'SIGTERM');
                }),
            };
        }
        endGroup(child.pid, 'SIGKILL');
        if (attempt >= 4) throw new Error(`PHP's server did not start on 127.0.0.1:${port}`);
    }
}

// Hands each connection to a server that is not running a script; a server is free again when it
// closes the connection, which PHP's server does once the script has ended, even if the answer
// was complete before.
async function startPool(servers) {
    const free = [...servers];
    const waiting = [];
    const release = (server) => (waiting.length ? waiting.shift()(server) : free.push(server));
    const proxy = net.createServer(async (client) => {
        client.pause();
        const server = free.length ? free.shift() : await new Promise((resolve) => waiting.push(resolve));
        const upstream = net.connect(server.port, '127.0.0.1');
        upstream.once('close', () => release(server));
        upstream.on('error', () => client.destroy());
        client.on('error', () => upstream.destroy());
        client.pipe(upstream);
        upstream.pipe(client);
        client.resume();
    });
    await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
    return { port: proxy.address().port, close: () => proxy.close() };
}

// A plain file server (no PHP) on a folder, as the cheapest web hosts are. Pages go out with
// `pageType` as their Content-Type, so a test can name the character set a server adds.
const staticTypes = { '.xml': 'application/xml', '.js': 'text/javascript', '.png': 'image/png', '.txt': 'text/plain' };
export async function startStaticServer(dir, { pageType = 'text/html; charset=UTF-8' } = {}) {
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).slice(1);
        const file = path.join(dir, name);
        if (name.includes('/') || name.includes('..') || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404);
            response.end();
            return;
        }
        const extension = path.extname(name).toLowerCase();
        const type = extension === '.html' ? pageType : staticTypes[extension] || 'application/octet-stream';
        response.writeHead(200, { 'Content-Type': type });
        response.end(fs.readFileSync(file));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        stop: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
    };
}

// A feed server whose answers the test chooses per path.
export async function startFeedServer(routes) {
    const server = http.createServer((request, response) => {
        const route = routes[new URL(request.url, 'http://x').pathname];
        if (!route) {
            response.writeHead(404);
            response.end();
            return;
        }
        route(request, response);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        port: server.address().port,
        url: `http://127.0.0.1:${server.address().port}`,
        stop: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
    };
}

export function serveXml(body, type = 'application/rss+xml') {
    return (request, response) => {
        response.writeHead(200, { 'Content-Type': type });
        response.end(body);
    };
}

export async function launchBrowser(options = {}) {
    const profile = tempDir('tk-chromium-');
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: '/usr/bin/chromium',
        headless: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               // No name is ever looked up: every host but 127.0.0.1 is unknown to the browser.
               '--dns-prefetch-disable', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
        viewport: { width: 800, height: 600 },
        deviceScaleFactor: 1,
        ...options,
    });
    // Nothing may leave 127.0.0.1, whatever a feed links to.
    await context.route(/^(?!https?:\/\/127\.0\.0\.1[:/])/, (route) => route.abort());
    return context;
}

// The strip's offset along both axes, from its transform as drawn (an animation's included).
export async function stripOffset(page, box = '.velmora-rovanel') {
    return page.$eval(`${box} .tk-strip`, (strip) => {
        const matrix = new DOMMatrix(getComputedStyle(strip).transform);
        return { x: -matrix.m41 || 0, y: -matrix.m42 || 0 };
    });
}
