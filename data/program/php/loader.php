<?php
/*
 * Tickerine feed loader.
 *
 * The ticker player on a page may only read from its own site, so feeds from other sites come
 * through this file: NAME.php?feed=N returns the feed that the attribute newsurlN of NAME.xml,
 * the settings file beside this file, names. It never fetches an address taken from the
 * request, so it is no open proxy. Only http and https are followed, every address (and every
 * redirect) is resolved and checked before connecting, private, loopback and link-local
 * networks are refused, also when written inside an IPv6 address, and time and size are
 * limited. The player gets a trimmed copy: the entries with the parts it shows, without
 * enclosures and other bulk.
 *
 * Good copies are kept in a cache folder of this user alone. Only the visitor who fetches a
 * feed ever waits for its server, so a hanging feed holds one PHP worker at most:
 * - a stale copy is served at once to everyone; the one visitor who gets the feed's lock then
 *   refreshes it, after the answer is finished where the server can do that (php-fpm,
 *   LiteSpeed), else within a short budget after the answer is flushed;
 * - without a copy, the visitor who gets the lock fetches the feed; the others are told at once
 *   to come back (503 with Retry-After), which the player does while it shows "Loading";
 * - after a failed fetch, the feed is left alone for a while: visitors get the copy or the
 *   failure at once, so its server sees one connection in that time.
 * The last good copy is served while the feed is down.
 */

const TK_MAX_FEED_BYTES = 8388608;
// A feed that cannot be trimmed is passed on as it is only up to this size.
const TK_MAX_UNTRIMMED_BYTES = 1048576;
// A dead host costs the connect time only; a live one may take the total.
const TK_CONNECT_SECONDS = 3;
const TK_TOTAL_SECONDS = 10;
// A refresh of a stale copy on a server that cannot finish the answer early: the visitor has
// the copy but the connection may stay open, so the attempt gets this much time at most.
const TK_INLINE_REFRESH_SECONDS = 0.8;
const TK_MAX_REDIRECTS = 3;
const TK_CACHE_SECONDS = 600;
// After a failed fetch the feed is left alone for this long; visitors get the copy or the failure.
const TK_RETRY_SECONDS = 60;
// A visitor without a copy who finds the feed being fetched is asked to come back after this.
const TK_BUSY_RETRY_SECONDS = 2;
const TK_USER_AGENT = 'Tickerine feed loader';

final class TkRefused extends Exception
{
    public int $status;

    public function __construct(int $status, string $message)
    {
        parent::__construct($message);
        $this->status = $status;
    }
}

function tk_settings_path(): string
{
    return __DIR__ . '/' . basename(__FILE__, '.php') . '.xml';
}

/* The feed addresses of the settings file, by number. The file is the tool's own fixed
 * layout (one attribute per line), so reading the attributes needs no XML extension, which
 * many hosts lack. */
function tk_feed_address(int $number): string
{
    $text = @file_get_contents(tk_settings_path(), false, null, 0, 1048576);
    if ($text === false) {
        throw new TkRefused(404, 'No settings file.');
    }
    if (!preg_match('/\snewsurl' . $number . '\s*=\s*("([^"]*)"|\'([^\']*)\')/', $text, $match)) {
        throw new TkRefused(404, 'No such feed.');
    }
    $value = $match[2] !== '' ? $match[2] : ($match[3] ?? '');
    return html_entity_decode($value, ENT_QUOTES | ENT_XML1, 'UTF-8');
}

function tk_requested_number(): int
{
    $value = $_GET['feed'] ?? '';
    if (!is_string($value) || !preg_match('/^[1-9][0-9]{0,3}$/', $value)) {
        throw new TkRefused(400, 'Bad feed number.');
    }
    return (int)$value;
}

/* Only the tests of this file may reach their feed server on 127.0.0.1: on PHP's own
 * development server, or on a php-fpm pool whose configuration sets the switch in the workers'
 * own environment (env[...]). Variables a web server passes along with a request are not read,
 * and no other server reads the switch at all. */
function tk_loopback_allowed(string $ip): bool
{
    return in_array(PHP_SAPI, ['cli-server', 'fpm-fcgi'], true)
        && getenv('TK_LOADER_TEST_ALLOW_LOOPBACK', true) === '1' && $ip === '127.0.0.1';
}

/* Networks that are not the public internet, as [address, prefix length]. */
const TK_IPV4_PRIVATE = [
    ['0.0.0.0', 8], ['10.0.0.0', 8], ['100.64.0.0', 10], ['127.0.0.0', 8], ['169.254.0.0', 16],
    ['172.16.0.0', 12], ['192.0.0.0', 24], ['192.0.2.0', 24], ['192.88.99.0', 24], ['192.168.0.0', 16],
    ['198.18.0.0', 15], ['198.51.100.0', 24], ['203.0.113.0', 24], ['224.0.0.0', 4], ['240.0.0.0', 4],
];
/* IPv4 written as IPv6 (compatible, mapped, translated, NAT64 64:ff9b::/96 and 64:ff9b:1::/48)
 * reaches no public server from here, and the IPv4 address inside could be any of the above,
 * so those ranges are refused whole. */
const TK_IPV6_PRIVATE = [
    ['::', 96], ['::ffff:0:0', 96], ['::ffff:0:0:0', 96], ['64:ff9b::', 32], ['100::', 64],
    ['2001:2::', 48], ['2001:10::', 28], ['2001:20::', 28], ['2001:db8::', 32], ['3fff::', 20],
    ['fc00::', 7], ['fe80::', 10], ['fec0::', 10], ['ff00::', 8],
];

function tk_in_network(string $packed, string $network, int $bits): bool
{
    $prefix = inet_pton($network);
    if (strlen($prefix) !== strlen($packed)) {
        return false;
    }
    $bytes = intdiv($bits, 8);
    if (substr($packed, 0, $bytes) !== substr($prefix, 0, $bytes)) {
        return false;
    }
    $rest = $bits % 8;
    if ($rest === 0) {
        return true;
    }
    $mask = (0xFF << (8 - $rest)) & 0xFF;
    return (ord($packed[$bytes]) & $mask) === (ord($prefix[$bytes]) & $mask);
}

function tk_in_any_network(string $packed, array $networks): bool
{
    foreach ($networks as [$network, $bits]) {
        if (tk_in_network($packed, $network, $bits)) {
            return true;
        }
    }
    return false;
}

/* The IPv4 addresses that a tunnel address hands the packets on to: 6to4 (2002::/16) carries
 * its relay in the next 32 bits, Teredo (2001::/32) its server in the next 32 bits and its
 * client, bit-inverted, in the last 32. */
function tk_tunnelled_ipv4(string $packed): array
{
    if (tk_in_network($packed, '2002::', 16)) {
        return [substr($packed, 2, 4)];
    }
    if (tk_in_network($packed, '2001::', 32)) {
        return [substr($packed, 4, 4), ~substr($packed, 12, 4)];
    }
    return [];
}

/* Whether an address (any notation inet_pton reads) lies on the public internet, including
 * every IPv4 address it carries inside. */
function tk_public_ip(string $ip): bool
{
    $packed = @inet_pton($ip);
    if ($packed === false) {
        return false;
    }
    if (tk_loopback_allowed(inet_ntop($packed))) {
        return true;
    }
    if (strlen($packed) === 4) {
        return !tk_in_any_network($packed, TK_IPV4_PRIVATE);
    }
    if (tk_in_any_network($packed, TK_IPV6_PRIVATE)) {
        return false;
    }
    foreach (tk_tunnelled_ipv4($packed) as $inner) {
        if (tk_in_any_network($inner, TK_IPV4_PRIVATE)) {
            return false;
        }
    }
    return true;
}

/* Resolves the host once and checks every address, then connects to a checked address, so a
 * name cannot point somewhere else between the check and the connection. */
function tk_resolve(string $host): string
{
    $literal = trim($host, '[]');
    if (filter_var($literal, FILTER_VALIDATE_IP) !== false) {
        $addresses = [$literal];
    } else {
        $addresses = @gethostbynamel($host) ?: [];
    }
    if ($addresses === []) {
        throw new TkRefused(502, 'The feed server is not known.');
    }
    foreach ($addresses as $ip) {
        if (!tk_public_ip($ip)) {
            throw new TkRefused(403, 'The feed address is not allowed.');
        }
    }
    // The checked address in its one normal notation is the one connected to.
    return inet_ntop(inet_pton($addresses[0]));
}

function tk_parse_address(string $address): array
{
    $parts = parse_url($address);
    if (!is_array($parts)) {
        throw new TkRefused(403, 'The feed address is not allowed.');
    }
    $scheme = strtolower($parts['scheme'] ?? '');
    if (($scheme !== 'http' && $scheme !== 'https') || empty($parts['host']) || isset($parts['user'])) {
        throw new TkRefused(403, 'The feed address is not allowed.');
    }
    $path = ($parts['path'] ?? '') === '' ? '/' : $parts['path'];
    if (isset($parts['query'])) {
        $path .= '?' . $parts['query'];
    }
    if (preg_match('/[\x00-\x20\x7f]/', $path) || preg_match('/[^A-Za-z0-9.\-\[\]:]/', $parts['host'])) {
        throw new TkRefused(403, 'The feed address is not allowed.');
    }
    return [
        'scheme' => $scheme,
        'host' => $parts['host'],
        'port' => $parts['port'] ?? ($scheme === 'https' ? 443 : 80),
        'path' => $path,
    ];
}

function tk_remaining(float $deadline): float
{
    $left = $deadline - microtime(true);
    if ($left <= 0) {
        throw new TkRefused(504, 'The feed server is too slow.');
    }
    return $left;
}

function tk_open(array $url, string $ip, array $budget)
{
    $target = (strpos($ip, ':') !== false ? '[' . $ip . ']' : $ip) . ':' . $url['port'];
    $host = trim($url['host'], '[]');
    $context = stream_context_create(['ssl' => [
        'peer_name' => $host,
        'verify_peer' => true,
        'verify_peer_name' => true,
        'SNI_enabled' => true,
    ]]);
    $transport = $url['scheme'] === 'https' ? 'ssl://' : 'tcp://';
    $timeout = min($budget['connect'], tk_remaining($budget['deadline']));
    $socket = @stream_socket_client($transport . $target, $errno, $error, $timeout, STREAM_CLIENT_CONNECT, $context);
    if ($socket === false) {
        throw new TkRefused(502, 'The feed server does not answer.');
    }
    return $socket;
}

/* One plain HTTP/1.0 request (no chunked bodies, no keep-alive); returns status, headers and
 * at most the size cap plus one byte of body. */
function tk_request(array $url, array $budget): array
{
    $deadline = $budget['deadline'];
    $ip = tk_resolve($url['host']);
    $socket = tk_open($url, $ip, $budget);
    $hostHeader = $url['host'] . ((int)$url['port'] === ($url['scheme'] === 'https' ? 443 : 80) ? '' : ':' . $url['port']);
    fwrite($socket, "GET {$url['path']} HTTP/1.0\r\nHost: {$hostHeader}\r\nUser-Agent: " . TK_USER_AGENT
        . "\r\nAccept: application/rss+xml, application/atom+xml, application/xml, text/xml, */*\r\nConnection: close\r\n\r\n");
    $data = '';
    $limit = TK_MAX_FEED_BYTES + 65536;
    while (!feof($socket) && strlen($data) <= $limit) {
        $left = tk_remaining($deadline);
        stream_set_timeout($socket, (int)$left, (int)(($left - (int)$left) * 1e6));
        $chunk = fread($socket, 65536);
        if ($chunk === false || ($chunk === '' && stream_get_meta_data($socket)['timed_out'])) {
            fclose($socket);
            throw new TkRefused(504, 'The feed server is too slow.');
        }
        $data .= $chunk;
    }
    fclose($socket);
    $end = strpos($data, "\r\n\r\n");
    if ($end === false || !preg_match('#^HTTP/\d\.\d (\d{3})#', $data, $status)) {
        throw new TkRefused(502, 'The feed server gave no valid answer.');
    }
    $headers = [];
    foreach (explode("\r\n", substr($data, 0, $end)) as $line) {
        if (strpos($line, ':') !== false) {
            [$name, $value] = explode(':', $line, 2);
            $headers[strtolower(trim($name))] = trim($value);
        }
    }
    $body = substr($data, $end + 4);
    if (stripos($headers['transfer-encoding'] ?? '', 'chunked') !== false) {
        $body = tk_dechunk($body);
    }
    return ['status' => (int)$status[1], 'headers' => $headers, 'body' => $body];
}

/* Some servers send chunks even to an HTTP/1.0 request. */
function tk_dechunk(string $data): string
{
    $body = '';
    $at = 0;
    while (preg_match('/\G([0-9A-Fa-f]{1,8})[^\r\n]*\r\n/', $data, $match, 0, $at)) {
        $size = hexdec($match[1]);
        $at += strlen($match[0]);
        if ($size === 0) {
            return $body;
        }
        $body .= substr($data, $at, $size);
        $at += $size + 2;
    }
    throw new TkRefused(502, 'The feed server gave no valid answer.');
}

function tk_redirect_target(string $base, string $location): string
{
    if (preg_match('#^https?://#i', $location)) {
        return $location;
    }
    $url = parse_url($base);
    $root = $url['scheme'] . '://' . $url['host'] . (isset($url['port']) ? ':' . $url['port'] : '');
    if (strpos($location, '//') === 0) {
        return $url['scheme'] . ':' . $location;
    }
    if (strpos($location, '/') === 0) {
        return $root . $location;
    }
    $dir = preg_replace('#/[^/]*$#', '/', $url['path'] ?? '/');
    return $root . ($dir === '' ? '/' : $dir) . $location;
}

/* The feed, fetched within $totalSeconds (each connection within $connectSeconds). */
function tk_fetch(string $address, float $totalSeconds = TK_TOTAL_SECONDS,
                  float $connectSeconds = TK_CONNECT_SECONDS): array
{
    $budget = ['deadline' => microtime(true) + $totalSeconds, 'connect' => min($connectSeconds, $totalSeconds)];
    for ($hop = 0; $hop <= TK_MAX_REDIRECTS; $hop++) {
        // Every hop is parsed and its host resolved and checked again.
        $answer = tk_request(tk_parse_address($address), $budget);
        $status = $answer['status'];
        if ($status >= 300 && $status < 400 && isset($answer['headers']['location'])) {
            $address = tk_redirect_target($address, $answer['headers']['location']);
            continue;
        }
        if ($status !== 200) {
            throw new TkRefused(502, 'The feed server answered ' . $status . '.');
        }
        if (strlen($answer['body']) > TK_MAX_FEED_BYTES) {
            throw new TkRefused(502, 'The feed is too large.');
        }
        $upstreamType = $answer['headers']['content-type'] ?? '';
        $converted = tk_to_utf8($answer['body'], tk_header_charset($upstreamType));
        $original = $converted ?? $answer['body'];
        if (!preg_match('/^(\xEF\xBB\xBF)?\s*</', $original)) {
            throw new TkRefused(502, 'The feed is not XML: it begins with "'
                . tk_printable(substr(preg_replace('/^\s+/', '', $original), 0, 40)) . '".');
        }
        $body = tk_trim_feed($original);
        if ($body === null) {
            if (strlen($original) > TK_MAX_UNTRIMMED_BYTES) {
                throw new TkRefused(502, 'The feed is too large to pass on unread.');
            }
            $body = $original;
        }
        return ['body' => $body,
                'type' => $converted === null ? tk_content_type($upstreamType) : 'application/xml; charset=UTF-8'];
    }
    throw new TkRefused(502, 'The feed redirects too often.');
}

/* The character set an HTTP Content-Type names, lower case, or ''. */
function tk_header_charset(string $type): string
{
    return preg_match('/;\s*charset\s*=\s*"?([A-Za-z0-9._\-]{1,40})/i', $type, $match) ? strtolower($match[1]) : '';
}

/* Text for a message: control characters and bytes outside ASCII shown as '?'. */
function tk_printable(string $text): string
{
    return preg_replace('/[^\x20-\x7e]/', '?', $text);
}

const TK_BYTE_ORDER_MARKS = [
    "\x00\x00\xFE\xFF" => 'UTF-32BE', "\xFF\xFE\x00\x00" => 'UTF-32LE', "\xEF\xBB\xBF" => 'UTF-8',
    "\xFE\xFF" => 'UTF-16BE', "\xFF\xFE" => 'UTF-16LE',
];

/* The feed in UTF-8 with its declaration saying so, when it came in another encoding that its
 * byte-order mark or, without one, the HTTP header names; null when it is UTF-8 (or names no
 * character set in either place, which leaves it to its declaration and the player). The
 * header outranks the declaration, as the player has it. */
function tk_to_utf8(string $body, string $headerCharset): ?string
{
    foreach (TK_BYTE_ORDER_MARKS as $mark => $encoding) {
        if (strncmp($body, $mark, strlen($mark)) === 0) {
            if ($encoding === 'UTF-8') {
                return null;
            }
            return tk_declare_utf8(tk_convert(substr($body, strlen($mark)), $encoding));
        }
    }
    if (in_array($headerCharset, ['', 'utf-8', 'utf8', 'us-ascii'], true)) {
        return null;
    }
    return tk_declare_utf8(tk_convert($body, $headerCharset));
}

function tk_convert(string $text, string $encoding): string
{
    if (preg_match('/^utf-?(16|32)(le|be)?$/i', $encoding, $match)) {
        return tk_utf_units_to_utf8($text, (int)$match[1] / 8, strtolower($match[2] ?? 'be') === 'le', $encoding);
    }
    if (function_exists('mb_convert_encoding') && in_array(strtolower($encoding), array_map('strtolower', mb_list_encodings()), true)) {
        $converted = @mb_convert_encoding($text, 'UTF-8', $encoding);
    } elseif (function_exists('iconv')) {
        $converted = @iconv($encoding, 'UTF-8', $text);
    } else {
        throw new TkRefused(502, 'The feed\'s character set ' . $encoding . ' cannot be read on this server.');
    }
    if ($converted === false || !preg_match('//u', $converted)) {
        throw new TkRefused(502, 'The feed is not valid ' . $encoding . ', or that character set is not known.');
    }
    return $converted;
}

/* UTF-16 or UTF-32 code units to UTF-8, without any extension. Read a slice at a time, so that
 * a large feed does not become an array of millions of numbers. */
function tk_utf_units_to_utf8(string $text, int $width, bool $little, string $encoding): string
{
    $invalid = new TkRefused(502, 'The feed is not valid ' . strtoupper($encoding) . '.');
    if (strlen($text) % $width !== 0) {
        throw $invalid;
    }
    $format = ($width === 2 ? ($little ? 'v' : 'n') : ($little ? 'V' : 'N')) . '*';
    $out = '';
    $high = null; // the first half of a surrogate pair, waiting for its second
    for ($at = 0, $length = strlen($text); $at < $length; $at += 65536) {
        foreach (unpack($format, substr($text, $at, 65536)) as $code) {
            if ($high !== null) {
                if ($code < 0xDC00 || $code > 0xDFFF) {
                    throw $invalid;
                }
                $code = 0x10000 + (($high - 0xD800) << 10) + ($code - 0xDC00);
                $high = null;
            } elseif ($width === 2 && $code >= 0xD800 && $code <= 0xDBFF) {
                $high = $code;
                continue;
            } elseif (($code >= 0xD800 && $code <= 0xDFFF) || $code > 0x10FFFF) {
                throw $invalid;
            }
            $out .= tk_utf8_char($code);
        }
    }
    if ($high !== null) {
        throw $invalid;
    }
    return $out;
}

function tk_utf8_char(int $code): string
{
    if ($code < 0x80) {
        return chr($code);
    }
    if ($code < 0x800) {
        return chr(0xC0 | $code >> 6) . chr(0x80 | $code & 0x3F);
    }
    if ($code < 0x10000) {
        return chr(0xE0 | $code >> 12) . chr(0x80 | $code >> 6 & 0x3F) . chr(0x80 | $code & 0x3F);
    }
    return chr(0xF0 | $code >> 18) . chr(0x80 | $code >> 12 & 0x3F) . chr(0x80 | $code >> 6 & 0x3F) . chr(0x80 | $code & 0x3F);
}

/* The XML declaration's encoding, if any, made UTF-8. */
function tk_declare_utf8(string $xml): string
{
    return preg_replace('/^(\s*<\?xml\s[^>]*?\bencoding\s*=\s*)(["\'])[^"\']*\2/', '$1$2UTF-8$2', $xml, 1);
}

/* XML with the upstream character set when it names a plain one. */
function tk_content_type(string $upstream): string
{
    if (preg_match('/charset\s*=\s*"?([A-Za-z0-9._\-]{1,40})/i', $upstream, $match)) {
        return 'application/xml; charset=' . $match[1];
    }
    return 'application/xml';
}

/* ---- The trimmed copy --------------------------------------------------------------------- */

/* The namespaces of the elements that hold the entries: RSS 0.9x and 2.0 (none), RSS 0.90 and
 * 1.0, Atom 0.3 and 1.0. */
const TK_FEED_NAMESPACES = ['', 'http://my.netscape.com/rdf/simple/0.9/', 'http://purl.org/rss/1.0/',
    'http://purl.org/atom/ns#', 'http://www.w3.org/2005/Atom'];
const TK_ENTRY_NAMES = ['item', 'entry'];
/* The parts of an entry that the player shows, by namespace; every other child of an entry
 * (enclosures, media, iTunes, comments, categories ...) is left out. */
const TK_FEED_PARTS = ['title', 'link', 'guid', 'description', 'author', 'pubDate', 'content', 'summary', 'published',
    'updated', 'issued', 'modified'];
const TK_MODULE_PARTS = [
    'http://purl.org/dc/elements/1.1/' => ['creator', 'date'],
    'http://purl.org/rss/1.0/modules/content/' => ['encoded'],
];

/* The feed with each entry cut down to the parts the player shows. What is kept stays byte for
 * byte as the feed wrote it, so its encoding, entities and CDATA sections are untouched. Null
 * when its markup cannot be followed here (not well-formed, or not in an ASCII-based encoding). */
function tk_trim_feed(string $xml): ?string
{
    $kept = '';
    $from = 0;        // where the text not yet copied to $kept begins
    $open = [];       // the open elements: qualified name, prefixes in scope, whether an entry or inside one
    $dropping = -1;   // while an element is left out: the number of elements open around it
    $roots = 0;
    $at = 0;
    while (($lt = strpos($xml, '<', $at)) !== false) {
        $token = tk_markup($xml, $lt);
        if ($token === null) {
            return null;
        }
        $at = $token['end'];
        if ($token['kind'] === 'doctype' && ($roots > 0 || $open !== [])) {
            return null;
        }
        if ($token['kind'] === 'end') {
            $element = array_pop($open);
            if ($element === null || $element['name'] !== $token['name']) {
                return null;
            }
            if (count($open) === $dropping) {
                $from = $at;
                $dropping = -1;
            }
            continue;
        }
        if ($token['kind'] !== 'start') {
            if ($open === [] && $token['kind'] === 'cdata') {
                return null;
            }
            continue;
        }
        if ($open === [] && ++$roots > 1) {
            return null;
        }
        $parent = $open === [] ? null : $open[count($open) - 1];
        $element = ['name' => $token['name'], 'ns' => $parent['ns'] ?? ['' => ''], 'entry' => false,
                    'inside' => $parent !== null && ($parent['entry'] || $parent['inside'])];
        if ($dropping < 0) {
            $element['ns'] = tk_namespaces($token['attributes'], $element['ns']);
            [$namespace, $local] = tk_expanded_name($token['name'], $element['ns']);
            if ($parent !== null && $parent['entry'] && !tk_entry_part($namespace, $local, $token['attributes'])) {
                $kept .= substr($xml, $from, tk_blank_start($xml, $from, $lt) - $from);
                $from = $at;
                $dropping = $token['empty'] ? -1 : count($open);
            } elseif (!$element['inside'] && in_array($local, TK_ENTRY_NAMES, true)
                      && in_array($namespace, TK_FEED_NAMESPACES, true)) {
                $element['entry'] = true;
            }
        }
        if (!$token['empty']) {
            $open[] = $element;
        }
    }
    if ($open !== [] || $roots !== 1) {
        return null;
    }
    // Blanks before the XML declaration, which some feeds have, make the XML parsers of browsers
    // refuse the whole feed.
    return preg_replace('/^(\xEF\xBB\xBF)?\s++(?=<\?xml\s)/', '$1', $kept . substr($xml, $from), 1);
}

/* One piece of markup starting at $at: its kind, where it ends and, for tags, name and attributes. */
function tk_markup(string $xml, int $at): ?array
{
    foreach (['<!--' => ['comment', '-->'], '<![CDATA[' => ['cdata', ']]>'], '<?' => ['instruction', '?>']]
             as $opener => [$kind, $closer]) {
        if (substr_compare($xml, $opener, $at, strlen($opener)) === 0) {
            $end = strpos($xml, $closer, $at + strlen($opener));
            return $end === false ? null : ['kind' => $kind, 'end' => $end + strlen($closer)];
        }
    }
    $quoted = '"[^"]*+"|\'[^\']*+\'';
    if (preg_match('/\G<!DOCTYPE\s(?:[^\[>"\']++|' . $quoted . ')*+(?:\[(?:[^\]"\']++|' . $quoted . ')*+\]\s*)?>/',
                   $xml, $match, 0, $at)) {
        return ['kind' => 'doctype', 'end' => $at + strlen($match[0])];
    }
    if (preg_match('/\G<\/([^\s<>\/"\'=]++)\s*+>/', $xml, $match, 0, $at)) {
        return ['kind' => 'end', 'end' => $at + strlen($match[0]), 'name' => $match[1]];
    }
    $attribute = '\s++[^\s<>\/"\'=]++\s*+=\s*+(?:"[^"<]*+"|\'[^\'<]*+\')';
    if (preg_match('/\G<([^\s<>\/"\'=!?]++)((?:' . $attribute . ')*+)\s*+(\/?)>/', $xml, $match, 0, $at)) {
        return ['kind' => 'start', 'end' => $at + strlen($match[0]), 'name' => $match[1], 'attributes' => $match[2],
                'empty' => $match[3] === '/'];
    }
    return null;
}

function tk_attribute(string $attributes, string $name): ?string
{
    $pattern = '/(?:^|\s)' . preg_quote($name, '/') . '\s*=\s*(?:"([^"]*)"|\'([^\']*)\')/';
    if (!preg_match($pattern, $attributes, $match)) {
        return null;
    }
    return html_entity_decode(($match[1] ?? '') . ($match[2] ?? ''), ENT_QUOTES | ENT_XML1, 'UTF-8');
}

/* The prefixes in scope inside an element: its parent's plus those the element declares. */
function tk_namespaces(string $attributes, array $inherited): array
{
    if (strpos($attributes, 'xmlns') === false) {
        return $inherited;
    }
    preg_match_all('/\sxmlns(?::([^\s=]+))?\s*=\s*(?:"([^"]*)"|\'([^\']*)\')/', $attributes, $matches, PREG_SET_ORDER);
    foreach ($matches as $match) {
        $inherited[$match[1]] = html_entity_decode(($match[2] ?? '') . ($match[3] ?? ''), ENT_QUOTES | ENT_XML1);
    }
    return $inherited;
}

/* [namespace, local name]; the namespace is null for a prefix that was never declared. */
function tk_expanded_name(string $name, array $namespaces): array
{
    $colon = strpos($name, ':');
    $prefix = $colon === false ? '' : substr($name, 0, $colon);
    return [$namespaces[$prefix] ?? null, $colon === false ? $name : substr($name, $colon + 1)];
}

function tk_entry_part(?string $namespace, string $local, string $attributes): bool
{
    if (in_array($namespace, TK_FEED_NAMESPACES, true)) {
        if ($local === 'link') {
            // Atom enclosures and related links are links too; the player follows the page only.
            $rel = tk_attribute($attributes, 'rel');
            return $rel === null || $rel === '' || $rel === 'alternate';
        }
        return in_array($local, TK_FEED_PARTS, true);
    }
    return $namespace !== null && in_array($local, TK_MODULE_PARTS[$namespace] ?? [], true);
}

/* Where the blanks before a left-out element begin, so that no empty lines stay behind. */
function tk_blank_start(string $xml, int $from, int $at): int
{
    while ($at > $from && strpos(" \t\r\n", $xml[$at - 1]) !== false) {
        $at--;
    }
    return $at;
}

/* ---- The cache ----------------------------------------------------------------------------- */

/* The shared temporary folder is open to every user of the host, who could make this folder
 * first and plant copies in it. So it is used only while it is a real folder of this user that
 * no one else may enter; otherwise feeds are fetched without a cache. */
function tk_cache_folder(): ?string
{
    $folder = rtrim(sys_get_temp_dir(), '/\\') . '/tickerine-feeds-' . md5(__FILE__);
    if (!file_exists($folder) && !is_link($folder) && @mkdir($folder, 0700)) {
        @chmod($folder, 0700);
    }
    return tk_private_folder($folder) ? $folder : null;
}

function tk_private_folder(string $folder): bool
{
    clearstatcache(true, $folder);
    if (is_link($folder) || !is_dir($folder)) {
        return false;
    }
    if (DIRECTORY_SEPARATOR === '\\') {
        // Access lists, not owner and mode, guard folders on Windows.
        return true;
    }
    $uid = tk_effective_uid();
    return $uid !== null && @fileowner($folder) === $uid && (@fileperms($folder) & 0777) === 0700;
}

function tk_effective_uid(): ?int
{
    if (function_exists('posix_geteuid')) {
        return posix_geteuid();
    }
    // Without the posix extension: the owner of a file this process has just made.
    $probe = @tempnam(sys_get_temp_dir(), 'tk');
    if ($probe === false) {
        return null;
    }
    $uid = @fileowner($probe);
    @unlink($probe);
    return $uid === false ? null : $uid;
}

/* The path of a feed's files in the cache without their endings: .cache holds the copy, .lock
 * is locked while one visitor fetches the feed, .failed notes the last failed fetch. */
function tk_cache_base(string $address): ?string
{
    $folder = tk_cache_folder();
    return $folder === null ? null : $folder . '/' . sha1($address);
}

function tk_cache_read(string $base, bool $freshOnly): ?array
{
    $file = $base . '.cache';
    clearstatcache(true, $file);
    if (!is_file($file)) {
        return null;
    }
    if ($freshOnly && time() - filemtime($file) >= TK_CACHE_SECONDS) {
        return null;
    }
    $text = @file_get_contents($file);
    $cut = $text === false ? false : strpos($text, "\n");
    if ($cut === false) {
        return null;
    }
    return ['type' => substr($text, 0, $cut), 'body' => substr($text, $cut + 1)];
}

/* Written beside the final name and renamed over it, so a reader never sees half a file. */
function tk_write_whole(string $file, string $text): void
{
    $temporary = $file . '.' . bin2hex(random_bytes(6));
    if (@file_put_contents($temporary, $text) !== false) {
        @rename($temporary, $file) || @unlink($temporary);
    }
}

function tk_cache_store(string $base, array $feed): void
{
    tk_write_whole($base . '.cache', $feed['type'] . "\n" . $feed['body']);
    @unlink($base . '.failed');
}

function tk_note_failure(string $base, TkRefused $refusal): void
{
    tk_write_whole($base . '.failed', microtime(true) . "\n" . $refusal->status . "\n" . $refusal->getMessage());
}

/* The failure of a fetch in the last TK_RETRY_SECONDS, if there was one. */
function tk_recent_failure(string $base): ?TkRefused
{
    $text = @file_get_contents($base . '.failed');
    $parts = $text === false ? [] : explode("\n", $text, 3);
    if (count($parts) !== 3 || (float)$parts[0] < microtime(true) - TK_RETRY_SECONDS) {
        return null;
    }
    return new TkRefused((int)$parts[1], $parts[2]);
}

/* The feed's lock, taken without waiting; null when another visitor keeps it. */
function tk_lock(string $base)
{
    $handle = @fopen($base . '.lock', 'c');
    if ($handle === false) {
        return null;
    }
    if (flock($handle, LOCK_EX | LOCK_NB, $wouldBlock) || !$wouldBlock) {
        // Where the file system cannot lock, each visitor goes on as if it held the lock.
        return $handle;
    }
    fclose($handle);
    return null;
}

function tk_unlock($handle): void
{
    flock($handle, LOCK_UN);
    fclose($handle);
}

/* ---- Answers ------------------------------------------------------------------------------- */

function tk_send(array $feed, string $cache, bool $closing = false): void
{
    // The length below must be that of the bytes sent.
    @ini_set('zlib.output_compression', '0');
    header('Content-Type: ' . $feed['type']);
    header('Content-Length: ' . strlen($feed['body']));
    header('X-Content-Type-Options: nosniff');
    // The feed comes from another site: opened directly it must not run as a page of this one.
    header("Content-Security-Policy: default-src 'none'; sandbox");
    header('Cache-Control: public, max-age=300');
    header('X-Tickerine-Cache: ' . $cache);
    if ($closing) {
        // The work after the answer goes on when the visitor leaves.
        ignore_user_abort(true);
        header('Connection: close');
    }
    echo $feed['body'];
}

/* Hands the answer sent so far to the visitor. True when the server ended the answer, so that
 * work after it costs the visitor nothing; false when it could only be flushed, which some
 * servers and proxies hold back until the script ends. */
function tk_finish_response(): bool
{
    @set_time_limit(TK_TOTAL_SECONDS * 3);
    foreach (['fastcgi_finish_request', 'litespeed_finish_request'] as $finish) {
        if (function_exists($finish)) {
            return (bool)$finish();
        }
    }
    while (ob_get_level() > 0 && @ob_end_flush()) {
    }
    flush();
    return false;
}

function tk_fail(TkRefused $refusal): void
{
    http_response_code($refusal->status);
    header('Content-Type: text/plain; charset=UTF-8');
    header('X-Content-Type-Options: nosniff');
    header('Cache-Control: no-store');
    echo $refusal->getMessage(), "\n";
}

/* Asks a visitor without a copy to come back while another fetches the feed; the player does so
 * on its own, showing that it is loading. */
function tk_busy(): void
{
    http_response_code(503);
    header('Retry-After: ' . TK_BUSY_RETRY_SECONDS);
    header('Content-Type: text/plain; charset=UTF-8');
    header('X-Content-Type-Options: nosniff');
    header('Cache-Control: no-store');
    header('X-Tickerine-Cache: busy');
    echo "The feed is being fetched; try again shortly.\n";
}

/* Readers of a stale copy never wait: the one visitor that gets the lock answers with the copy
 * and refreshes it afterwards, everyone else gets the copy at once. After a failed fetch the
 * copy is served without a new try for a while. */
function tk_serve_stale(string $base, string $address, array $stale): void
{
    $lock = tk_recent_failure($base) === null ? tk_lock($base) : null;
    if ($lock === null) {
        tk_send($stale, 'stale');
        return;
    }
    $fresh = tk_cache_read($base, true);
    if ($fresh !== null) {
        // Refreshed by the visitor who held the lock just before.
        tk_unlock($lock);
        tk_send($fresh, 'fresh');
        return;
    }
    tk_send($stale, 'stale', true);
    $finished = tk_finish_response();
    try {
        // Where the visitor may still be waiting for the end of the answer, the refresh is a short
        // try; a feed that takes longer keeps its copy until the next try after TK_RETRY_SECONDS.
        $budget = $finished ? TK_TOTAL_SECONDS : TK_INLINE_REFRESH_SECONDS;
        tk_cache_store($base, tk_fetch($address, $budget, min(TK_CONNECT_SECONDS, $budget)));
    } catch (TkRefused $refusal) {
        tk_note_failure($base, $refusal);
        if ($refusal->status === 403) {
            // An address that is refused now is not served from an older copy either.
            @unlink($base . '.cache');
        }
    }
    tk_unlock($lock);
}

/* Without a copy, one visitor fetches the feed and the others are asked to come back; after a
 * failed fetch, everyone gets its failure at once until the feed is tried again. */
function tk_serve_first(string $base, string $address): void
{
    $failure = tk_recent_failure($base);
    if ($failure !== null) {
        throw $failure;
    }
    $lock = tk_lock($base);
    if ($lock === null) {
        tk_busy();
        return;
    }
    try {
        $copy = tk_cache_read($base, false);
        if ($copy !== null) {
            tk_send($copy, 'fresh');
            return;
        }
        $failure = tk_recent_failure($base);
        if ($failure !== null) {
            throw $failure;
        }
        try {
            $feed = tk_fetch($address);
        } catch (TkRefused $refusal) {
            tk_note_failure($base, $refusal);
            throw $refusal;
        }
        tk_cache_store($base, $feed);
        tk_send($feed, 'new');
    } finally {
        tk_unlock($lock);
    }
}

function tk_main(): void
{
    try {
        $address = tk_feed_address(tk_requested_number());
        $base = tk_cache_base($address);
        if ($base === null) {
            tk_send(tk_fetch($address), 'new');
            return;
        }
        $fresh = tk_cache_read($base, true);
        if ($fresh !== null) {
            tk_send($fresh, 'fresh');
        } elseif (($stale = tk_cache_read($base, false)) !== null) {
            tk_serve_stale($base, $address, $stale);
        } else {
            tk_serve_first($base, $address);
        }
    } catch (TkRefused $refusal) {
        tk_fail($refusal);
    }
}

// The tests load the functions above without answering a request.
if (!defined('TK_LOADER_LIBRARY')) {
    tk_main();
}
