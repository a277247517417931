// Servers, output sets and the browser for the web tests. Everything listens on 127.0.0.1
// only and is stopped by the test that started it.
import { spawn } from 'node:child_process';
import crypto from 'node:crypto';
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
// Servers by process group: the workers a server forks outlive it unless the group is ended.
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

// php-fpm and nginx as Debian installs them, or null where one of them is missing.
export function fpmBinaries() {
    const find = (names) => {
        for (const folder of ['/usr/sbin', '/usr/local/sbin', ...(process.env.PATH || '').split(':')]) {
            for (const name of names(folder)) {
                const file = path.join(folder, name);
                try {
                    fs.accessSync(file, fs.constants.X_OK);
                    return file;
                } catch {
                    // not here
                }
            }
        }
        return null;
    };
    const versioned = (folder) => {
        try {
            return fs.readdirSync(folder).filter((name) => /^php-fpm[0-9.]*$/.test(name)).sort().reverse();
        } catch {
            return [];
        }
    };
    const fpm = find(versioned);
    const nginx = find(() => ['nginx']);
    return fpm && nginx ? { fpm, nginx } : null;
}

// Waits until `ready()` holds or the process ends; false when it ended or took too long.
async function startedWhen(child, ready, ms = 10000) {
    for (const until = Date.now() + ms; Date.now() < until && child.exitCode === null && child.signalCode === null;) {
        if (await ready()) return true;
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return false;
}

function spawnGroup(file, args, options) {
    const child = spawn(file, args, { stdio: ['ignore', 'ignore', 'pipe'], detached: true, ...options });
    phpGroups.add(child.pid);
    let output = '';
    child.stderr.on('data', (chunk) => { output = (output + chunk).slice(-4000); });
    return { child, output: () => output, stop: () => stopGroup(child) };
}

function stopGroup(child) {
    return new Promise((resolve) => {
        if (child.exitCode !== null || child.signalCode !== null) {
            endGroup(child.pid, 'SIGKILL');
            return resolve();
        }
        const timer = setTimeout(() => endGroup(child.pid, 'SIGKILL'), 3000);
        child.once('exit', () => {
            clearTimeout(timer);
            endGroup(child.pid, 'SIGKILL');
            resolve();
        });
        endGroup(child.pid, 'SIGTERM');
    });
}

// A site as most PHP hosts run one: nginx on 127.0.0.1 handing .php files to a php-fpm pool of
// `workers` processes (pm = static) on a unix socket, each process running one request at a
// time. Both run in the foreground from files written to a folder of the test, in their own
// process groups, and end with the test; run as root, they keep root's user. `allowLoopback`
// is the loader's test-only switch, set in the pool's environment; `params` are further FastCGI
// parameters that nginx passes with each request, as a host's configuration may.
export async function startFpm(dir, { allowLoopback = true, workers = 8, params = {} } = {}) {
    const binaries = fpmBinaries();
    if (!binaries) throw new Error('php-fpm or nginx is not installed');
    const run = tempDir('tk-fpm-');
    const tmp = path.join(run, 'tmp');
    fs.mkdirSync(tmp, { mode: 0o700 });
    const socket = path.join(run, 'fpm.sock');
    const root = process.getuid?.() === 0;
    fs.writeFileSync(path.join(run, 'php-fpm.conf'), [
        '[global]',
        `pid = ${run}/php-fpm.pid`,
        `error_log = ${run}/php-fpm.log`,
        'daemonize = no',
        '[site]',
        ...(root ? ['user = root', 'group = root'] : []),
        `listen = ${socket}`,
        'listen.mode = 0600',
        'pm = static',
        `pm.max_children = ${workers}`,
        'clear_env = yes',
        `env[TK_LOADER_TEST_ALLOW_LOOPBACK] = ${allowLoopback ? 1 : 0}`,
        `php_admin_value[sys_temp_dir] = ${tmp}`,
        `php_admin_value[error_log] = ${run}/php-errors.log`,
        'php_admin_flag[log_errors] = on',
        '',
    ].join('\n'));
    const fpm = spawnGroup(binaries.fpm, ['-F', '-y', path.join(run, 'php-fpm.conf'), '-p', run,
                                          ...(root ? ['-R'] : [])], { cwd: run });
    const fpmReady = await startedWhen(fpm.child, () => fs.existsSync(socket)
        && fs.readFileSync(path.join(run, 'php-fpm.log'), 'utf8').includes('ready to handle connections'));
    if (!fpmReady) {
        await fpm.stop();
        throw new Error(`php-fpm did not start: ${fpm.output()}`);
    }
    // nginx takes the free port or ends; another test's server may have taken it in between.
    for (let attempt = 0; ; attempt++) {
        const port = await freePort();
        const token = crypto.randomUUID();
        const temp = (name) => `${name}_temp_path ${run}/nginx-${name};`;
        fs.writeFileSync(path.join(run, 'nginx.conf'), `
${root ? 'user root root;' : ''}
worker_processes 1;
pid ${run}/nginx.pid;
error_log ${run}/nginx-error.log;
events { worker_connections 256; }
http {
    access_log off;
    ${['client_body', 'fastcgi', 'proxy', 'scgi', 'uwsgi'].map(temp).join('\n    ')}
    types { text/html html; application/xml xml; text/javascript js; text/plain txt; image/png png; }
    default_type application/octet-stream;
    server {
        listen 127.0.0.1:${port};
        root ${dir};
        location = /.tk-started { return 200 "${token}"; }
        location ~ \\.php$ {
            try_files $uri =404;
            fastcgi_pass unix:${socket};
            fastcgi_param SCRIPT_FILENAME $document_root$fastcgi_script_name;
            fastcgi_param SCRIPT_NAME $fastcgi_script_name;
            fastcgi_param DOCUMENT_ROOT $document_root;
            fastcgi_param DOCUMENT_URI $document_uri;
            fastcgi_param REQUEST_URI $request_uri;
            fastcgi_param QUERY_STRING $query_string;
            fastcgi_param REQUEST_METHOD $request_method;
            fastcgi_param CONTENT_TYPE $content_type;
            fastcgi_param CONTENT_LENGTH $content_length;
            fastcgi_param SERVER_PROTOCOL $server_protocol;
            fastcgi_param SERVER_NAME $server_name;
            fastcgi_param SERVER_ADDR $server_addr;
            fastcgi_param SERVER_PORT $server_port;
            fastcgi_param REMOTE_ADDR $remote_addr;
            fastcgi_param REMOTE_PORT $remote_port;
            fastcgi_param GATEWAY_INTERFACE CGI/1.1;
            fastcgi_param REDIRECT_STATUS 200;
${Object.entries(params).map(([name, value]) => `            fastcgi_param ${name} "${value}";\n`).join('')}        }
    }
}
`);
        const nginx = spawnGroup(binaries.nginx, ['-c', path.join(run, 'nginx.conf'), '-p', `${run}/`,
                                                  '-e', path.join(run, 'nginx-error.log'), '-g', 'daemon off;'],
                                 { cwd: run });
        const ours = async () => {
            try {
                const response = await fetch(`http://127.0.0.1:${port}/.tk-started`,
                                             { signal: AbortSignal.timeout(1000) });
                return (await response.text()) === token;
            } catch {
                return false;
            }
        };
        if (await startedWhen(nginx.child, ours)) {
            return {
                url: `http://127.0.0.1:${port}/`,
                dir,
                cacheDir: tmp,
                stop: async () => { await Promise.all([nginx.stop(), fpm.stop()]); },
            };
        }
        await nginx.stop();
        if (attempt >= 4) {
            await fpm.stop();
            throw new Error(`nginx did not start on 127.0.0.1:${port}: ${nginx.output()}`);
        }
    }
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
