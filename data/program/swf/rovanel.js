/*
 * Tickerine news ticker player.
 *
 * Embedded as
 *   <div class="velmora-rovanel" style="width:Wpx;height:Hpx;"></div>
 *   <script src="B.js" data-settings="B.xml"></script>
 * it reads the ticker settings file named by data-settings (relative to the page), draws the
 * ticker in the box just before the script and scrolls the entries of every feed it names.
 * A relative feed address (the My News file) is loaded from beside the settings file; an
 * absolute one through the loader B.php?feed=N beside this script, so the player itself never
 * reaches another site.
 *
 * Timing, the one place where the two settings become motion:
 *   Scroll speed: the entries move 1200 / S pixels per second, where S is `scrollspeed` from
 *   10 (fast, 120 px/s) to 100 (slow, 12 px/s).
 *   Headline pause: each headline stops for P / 20 seconds, where P is `scrollpause` from 0
 *   (no stop) to 300 (15 s).
 */
(function () {
    'use strict';

    function clamp(value, low, high) {
        return Math.min(high, Math.max(low, value));
    }
    function pixelsPerSecond(scrollspeed) {
        return 1200 / clamp(scrollspeed, 10, 100);
    }
    function pauseSeconds(scrollpause) {
        return clamp(scrollpause, 0, 300) / 20;
    }

    var LOAD_TIMEOUT_MS = 15000;
    // While another visitor's request fetches a feed, the loader asks the others to come back
    // (503 with Retry-After); the ticker keeps loading and asks again, this many times at most.
    var BUSY_RETRIES = 10;
    var TEXTS = {
        loading: 'Loading news\u2026',
        noSettings: 'The news ticker could not be loaded.',
        fromDisk: 'The news ticker plays only when this page is opened through a web server or the Preview.',
        noFeed: 'The news could not be loaded.',
        empty: 'There is no news at the moment.',
        region: 'News ticker',
        pause: 'Pause the news',
        resume: 'Resume the news',
        next: 'Next entry',
        back: 'Previous entry'
    };

    // ---- settings file -------------------------------------------------------------------

    // Reads one attribute; a missing or empty one gives undefined so that callers choose the
    // same fallbacks as the desktop tool's reader.
    function attr(el, name) {
        var value = el.getAttribute(name);
        return value === null || value === '' ? undefined : value;
    }
    function intAttr(el, name, fallback) {
        var value = attr(el, name);
        if (value === undefined || !/^\s*-?\d+\s*$/.test(value)) return fallback;
        return parseInt(value, 10);
    }
    function boolAttr(el, name, fallback) {
        var value = attr(el, name);
        return value === undefined ? fallback : value.toLowerCase() === 'true';
    }
    // "0x" form: a 32-bit number, decimal or hexadecimal, red in bits 16 to 23.
    function colorFromNumberText(value, fallback) {
        if (value === undefined) return fallback;
        var text = value.trim();
        var number;
        if (/^0x[0-9a-f]+$/i.test(text)) number = parseInt(text.slice(2), 16);
        else if (/^\d+$/.test(text)) number = parseInt(text, 10);
        else return fallback;
        if (!isFinite(number) || number > 0xffffffff) return fallback;
        var rgb = number & 0xffffff;
        return '#' + ('000000' + rgb.toString(16)).slice(-6);
    }
    function colorAttr(el, name, fallback) {
        return colorFromNumberText(attr(el, name), fallback);
    }
    // Bare form of the entry font colours: the digits alone, "#" tolerated.
    function bareColorAttr(el, name, fallback) {
        var value = attr(el, name);
        if (value === undefined) return fallback;
        return colorFromNumberText('0x' + value.replace(/#/g, ''), fallback);
    }

    var FONT_DEFAULTS = {
        title: { face: 'Arial', color: '#000080', bold: true, italic: false },
        author: { face: 'Arial', color: '#808080', bold: false, italic: false },
        date: { face: 'Arial', color: '#000000', bold: false, italic: true },
        text: { face: 'Arial', color: '#000000', bold: false, italic: false },
        link: { face: 'Arial', color: '#000080', bold: false, italic: false }
    };

    function readFont(el, prefix) {
        var base = FONT_DEFAULTS[prefix];
        var font = {
            face: attr(el, prefix + 'fontname') || base.face,
            size: intAttr(el, prefix + 'fontsize', 18),
            color: bareColorAttr(el, prefix + 'fontcolor', base.color),
            bold: base.bold,
            italic: base.italic
        };
        var style = attr(el, prefix + 'fontstyle');
        if (style === 'bold') {
            font.bold = true;
            font.italic = false;
        } else if (style !== undefined) {
            font.bold = false;
            font.italic = false;
        }
        if (el.getAttribute(prefix + 'fontitalic') === 'italic') font.italic = true;
        return font;
    }

    function readFeedUrls(el) {
        var urls = [];
        for (var n = 1; ; n++) {
            var value = attr(el, 'newsurl' + n);
            if (value === undefined) break;
            urls.push({ number: n, address: value });
        }
        return urls;
    }

    function readSettings(doc) {
        var el = doc && doc.documentElement;
        if (!el || el.nodeName !== 'velmoranews') throw new Error('not a ticker settings file');
        return {
            width: clamp(intAttr(el, 'mainwidth', 400), 10, 5000),
            height: clamp(intAttr(el, 'mainheight', 300), 10, 5000),
            bkcolor: colorAttr(el, 'bkcolor', '#ffffff'),
            gradient: boolAttr(el, 'bkgdt', false),
            gradient1: colorAttr(el, 'bkgdtclr1', '#ffffff'),
            gradient2: colorAttr(el, 'bkgdtclr2', '#0000ff'),
            gradient1Alpha: intAttr(el, 'bkgdtclr1a', 50),
            gradient2Alpha: intAttr(el, 'bkgdtclr2a', 50),
            border: boolAttr(el, 'bkdrawborder', false),
            borderLight: colorAttr(el, 'bkborderlightcolor', '#ffffff'),
            borderDark: colorAttr(el, 'bkborderdarkcolor', '#000000'),
            horizontal: boolAttr(el, 'newshorz', false),
            headlineOnly: boolAttr(el, 'entryonlyshowheadline', false),
            speed: pixelsPerSecond(intAttr(el, 'scrollspeed', 20)),
            pause: pauseSeconds(intAttr(el, 'scrollpause', 50)),
            feeds: readFeedUrls(el),
            snapshots: (attr(el, 'feeds') || '').toLowerCase() === 'snapshot',
            entry: {
                x: intAttr(el, 'newsx', 20),
                y: intAttr(el, 'newsy', 20),
                width: Math.max(0, intAttr(el, 'newswidth', 350)),
                height: Math.max(0, intAttr(el, 'newsheight', 250)),
                image: attr(el, 'entrybkimage'),
                color: colorAttr(el, 'entrybkcolor', '#ffffff'),
                alpha: intAttr(el, 'entrybkalpha', 50),
                gradient: boolAttr(el, 'entrybkgdt', false),
                gradient1: colorAttr(el, 'entrybkgdtclr1', '#ffffff'),
                gradient2: colorAttr(el, 'entrybkgdtclr2', '#c0c0c0'),
                gradient1Alpha: intAttr(el, 'entrybkgdtclr1a', 50),
                gradient2Alpha: intAttr(el, 'entrybkgdtclr2a', 50),
                border: boolAttr(el, 'entrydrawborder', false),
                borderColor: colorAttr(el, 'entrybdrclr', '#808080'),
                borderDotted: boolAttr(el, 'entrybdrdashed', false)
            },
            nextButton: attr(el, 'nextbutton'),
            backButton: attr(el, 'backbutton'),
            fonts: {
                title: readFont(el, 'title'),
                author: readFont(el, 'author'),
                date: readFont(el, 'date'),
                text: readFont(el, 'text'),
                link: readFont(el, 'link')
            }
        };
    }

    // ---- loading -------------------------------------------------------------------------

    // The text of an XML file: a byte-order mark first; then, for feeds that the loader passed
    // on, the character set their own server named (it outranks the document's declaration);
    // then the declaration; else UTF-8, in which the tool writes its own files. Our own files
    // ignore the header, since many servers add a default character set to every text file.
    function decodeXml(bytes, headerCharset) {
        var view = new Uint8Array(bytes);
        var label = 'utf-8';
        if (view[0] === 0xef && view[1] === 0xbb && view[2] === 0xbf) label = 'utf-8';
        else if (view[0] === 0xfe && view[1] === 0xff) label = 'utf-16be';
        else if (view[0] === 0xff && view[1] === 0xfe) label = 'utf-16le';
        else if (headerCharset) label = headerCharset;
        else {
            var head = String.fromCharCode.apply(null, view.subarray(0, 200));
            var declared = /^\s*<\?xml[^>]*\bencoding\s*=\s*["']([A-Za-z0-9._\-]+)["']/.exec(head);
            if (declared) label = declared[1];
        }
        var decoder;
        try {
            decoder = new TextDecoder(label);
        } catch (e) {
            decoder = new TextDecoder('utf-8');
        }
        // Some servers put blank lines before the declaration, which XML itself refuses.
        return decoder.decode(view).replace(/^\s+</, '<');
    }

    function headerCharset(xhr) {
        var match = /;\s*charset\s*=\s*"?([A-Za-z0-9._\-]+)/i.exec(xhr.getResponseHeader('Content-Type') || '');
        return match ? match[1] : '';
    }

    // XMLHttpRequest rather than fetch: the desktop preview serves files through a custom URL
    // scheme on which only XMLHttpRequest works.
    function loadXml(url, trustHeader, done) {
        var xhr = new XMLHttpRequest();
        var finished = false;
        function finish(error, doc) {
            if (finished) return;
            finished = true;
            done(error, doc);
        }
        try {
            xhr.open('GET', url, true);
            xhr.timeout = LOAD_TIMEOUT_MS;
            xhr.responseType = 'arraybuffer';
        } catch (e) {
            finish(e);
            return;
        }
        xhr.onload = function () {
            if (xhr.status === 503 && xhr.getResponseHeader('Retry-After') !== null) {
                var busy = new Error('busy: ' + url);
                busy.retryAfterMs = retryAfterMs(xhr.getResponseHeader('Retry-After'));
                finish(busy);
                return;
            }
            var doc = null;
            var ok = (xhr.status === 0 || (xhr.status >= 200 && xhr.status < 300)) && xhr.response;
            if (ok) {
                try {
                    var text = decodeXml(xhr.response, trustHeader ? headerCharset(xhr) : '');
                    doc = new DOMParser().parseFromString(text, 'application/xml');
                } catch (e) {
                    doc = null;
                }
            }
            if (!doc || !doc.documentElement || doc.getElementsByTagName('parsererror').length) {
                finish(new Error('could not read ' + url));
                return;
            }
            finish(null, doc);
        };
        xhr.onerror = xhr.ontimeout = xhr.onabort = function () {
            finish(new Error('could not load ' + url));
        };
        xhr.send();
    }

    // Seconds as the header gives them, kept between 1 and 30.
    function retryAfterMs(value) {
        var seconds = parseInt(value, 10);
        return Math.min(Math.max(isNaN(seconds) ? 2 : seconds, 1), 30) * 1000;
    }

    function isAbsoluteAddress(address) {
        return /^[a-z][a-z0-9+.\-]*:/i.test(address) || address.indexOf('//') === 0;
    }
    function isWebAddress(address) {
        return /^https?:\/\//i.test(address);
    }

    // Where a feed is read from, and the address its relative links are resolved against.
    function feedLocation(feed, settingsUrl, scriptUrl, snapshots) {
        if (!isAbsoluteAddress(feed.address)) {
            var url = new URL(feed.address, settingsUrl).href;
            return { url: url, base: url, viaLoader: false };
        }
        if (!isWebAddress(feed.address)) return null;
        // A set for hosts without PHP carries a copy of each web feed beside its settings file.
        if (snapshots) {
            var copy = new URL(baseName(settingsUrl) + '-feed' + feed.number + '.xml', settingsUrl).href;
            return { url: copy, base: feed.address, viaLoader: false };
        }
        var loader = new URL(baseName(scriptUrl) + '.php?feed=' + feed.number, scriptUrl).href;
        return { url: loader, base: feed.address, viaLoader: true };
    }

    function baseName(url) {
        var path = new URL(url).pathname;
        var name = decodeURIComponent(path.slice(path.lastIndexOf('/') + 1));
        var dot = name.lastIndexOf('.');
        return encodeURIComponent(dot > 0 ? name.slice(0, dot) : name);
    }

    // A file name from the settings file for an image beside it; absolute addresses are not
    // followed, so the player only ever loads from its own site.
    function localImageUrl(name, settingsUrl) {
        if (!name || isAbsoluteAddress(name)) return null;
        return new URL(name, settingsUrl).href;
    }

    // ---- feeds ---------------------------------------------------------------------------

    var NS = {
        atom: 'http://www.w3.org/2005/Atom',
        atom03: 'http://purl.org/atom/ns#',
        content: 'http://purl.org/rss/1.0/modules/content/',
        dc: 'http://purl.org/dc/elements/1.1/',
        // Media RSS, in both the spellings that feeds use.
        media: ['http://search.yahoo.com/mrss/', 'http://search.yahoo.com/mrss'],
        rss09: 'http://my.netscape.com/rdf/simple/0.9/',
        rss10: 'http://purl.org/rss/1.0/',
        xml: 'http://www.w3.org/XML/1998/namespace'
    };

    // A direct child by namespace and local name. The feed's own elements share the namespace
    // of the item (none for RSS 2.0), so `itunes:title` or `media:title` never stand in for
    // the title, whatever prefix a feed chose.
    function child(parent, namespace, name) {
        for (var node = parent.firstElementChild; node; node = node.nextElementSibling) {
            if (node.localName === name && node.namespaceURI === namespace) return node;
        }
        return null;
    }
    function firstChild(parent, namespace, names) {
        for (var i = 0; i < names.length; i++) {
            var found = child(parent, namespace, names[i]);
            if (found) return found;
        }
        return null;
    }
    function squeeze(text) {
        return text.replace(/\s+/g, ' ').trim();
    }
    function hasText(el) {
        return !!el && /\S/.test(el.textContent);
    }

    // The address relative links of an element are resolved against: the feed's own address,
    // refined by every xml:base from the root down to the element.
    function xmlBase(el, feedBase) {
        var chain = [];
        for (var node = el; node && node.nodeType === 1; node = node.parentNode) {
            var value = node.getAttributeNS(NS.xml, 'base');
            if (value) chain.unshift(value);
        }
        return chain.reduce(resolveAddress, feedBase);
    }
    function resolveAddress(base, address) {
        try {
            return new URL(address.trim(), base).href;
        } catch (e) {
            return base;
        }
    }

    function linkAddress(el, address, feedBase) {
        try {
            return new URL(address.trim(), xmlBase(el, feedBase)).href;
        } catch (e) {
            return '';
        }
    }

    // Only markup that HTML knows makes a text HTML: "Tom & Jerry's <show>" stays as written,
    // while "&#x0024;4300 1930ft<sup>2</sup>" is markup escaped once more by its feed.
    var HTML_SIGN = /&(#\d+|#x[0-9a-f]+|[a-z][a-z0-9]{1,7});|<\/?(a|abbr|acronym|b|big|blockquote|br|cite|code|del|div|em|font|h[1-6]|hr|i|img|ins|kbd|li|ol|p|pre|q|s|small|span|strike|strong|sub|sup|table|td|th|tr|tt|u|ul)(\s[^>]*)?\/?>/i;

    function looksLikeHtml(text) {
        return HTML_SIGN.test(text);
    }

    // The words of parsed HTML or XHTML, as a visitor would read them: the text of scripts,
    // styles and other dropped elements is left out.
    function wordsOf(root) {
        var words = [];
        (function collect(node) {
            for (var n = node.firstChild; n; n = n.nextSibling) {
                if (n.nodeType === 3 || n.nodeType === 4) {
                    words.push(n.nodeValue);
                } else if (n.nodeType === 1) {
                    var name = n.localName.toUpperCase();
                    if (DROPPED_ELEMENTS.test(name)) continue;
                    if (name === 'BR') words.push(' ');
                    collect(n);
                    if (/^(P|DIV|LI|TR|H[1-6])$/.test(name)) words.push(' ');
                }
            }
        })(root);
        return squeeze(words.join(''));
    }

    // The words of a piece of HTML; nothing of it runs or loads.
    function htmlToText(markup) {
        return wordsOf(parseInert(markup).body);
    }
    function escapeHtml(text) {
        return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
    }

    // How an Atom text construct carries its words: "text", "html" or "xhtml" (also in the MIME
    // forms of Atom 0.3); null for content kept elsewhere or not text at all.
    function atomKind(el) {
        if (el.hasAttribute('src')) return null;
        var type = (el.getAttribute('type') || 'text').toLowerCase();
        // XHTML in base64 is markup in a string, read as HTML.
        if (el.getAttribute('mode') === 'base64' && /xhtml/.test(type)) return 'html';
        if (type === 'xhtml' || type === 'application/xhtml+xml' || el.getAttribute('mode') === 'xml') return 'xhtml';
        if (type === 'html' || type === 'text/html') return 'html';
        if (type === 'text' || type.indexOf('text/') === 0) return 'text';
        return null;
    }

    // The text of an element; Atom 0.3 may carry it in base64 (mode="base64"), of UTF-8.
    function elementText(el) {
        var text = el.textContent;
        if (el.getAttribute('mode') !== 'base64') return text;
        try {
            var binary = atob(text.replace(/\s+/g, ''));
            var bytes = new Uint8Array(binary.length);
            for (var i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
            return new TextDecoder('utf-8').decode(bytes);
        } catch (e) {
            return text;
        }
    }

    // A title or author as plain words.
    function plainText(el, atom) {
        if (!el) return '';
        if (atom && atomKind(el) === 'xhtml') return wordsOf(el);
        var text = atom ? elementText(el) : el.textContent;
        var kind = atom ? atomKind(el) : (looksLikeHtml(text) ? 'html' : 'text');
        return kind === 'html' ? htmlToText(text) : squeeze(text);
    }

    // The headline: the entry's own title, else a Dublin Core or Media RSS one, which some
    // feeds give instead (the latter also inside media:group or media:content).
    function headline(entry, atom) {
        var title = plainText(child(entry, entry.namespaceURI, 'title'), atom);
        if (title) return title;
        title = plainText(child(entry, NS.dc, 'title'), false);
        if (title) return title;
        var media = mediaTitle(entry);
        if (!media) return '';
        return media.getAttribute('type') === 'html' ? htmlToText(media.textContent) : squeeze(media.textContent);
    }
    function mediaTitle(entry) {
        var found = [];
        NS.media.forEach(function (namespace) {
            var direct = child(entry, namespace, 'title');
            if (hasText(direct)) found.unshift(direct);
            var nested = entry.getElementsByTagNameNS(namespace, 'title');
            for (var i = 0; i < nested.length; i++) if (hasText(nested[i])) found.push(nested[i]);
        });
        return found[0] || null;
    }

    // The markup the author wrote: escaped HTML (the usual form and that of the My News file)
    // is decoded once by the XML parser; inline XHTML is taken as it stands; Atom text is
    // escaped, so that "a &lt;b&gt; tag" keeps its words.
    function contentMarkup(el, atom) {
        if (!el) return '';
        var kind = atom ? atomKind(el) : (el.firstElementChild ? 'xhtml' : 'html');
        if (kind === 'text') return escapeHtml(atom ? elementText(el) : el.textContent);
        if (kind === 'html') return atom ? elementText(el) : el.textContent;
        if (kind !== 'xhtml') return '';
        var serializer = new XMLSerializer();
        var markup = '';
        for (var node = el.firstChild; node; node = node.nextSibling) markup += serializer.serializeToString(node);
        return markup;
    }

    // The entry's web page: the first alternate link of an HTML type (or of none), else the
    // first alternate link of any type, such as a PDF.
    function atomLink(entry, namespace) {
        var other = null;
        for (var node = entry.firstElementChild; node; node = node.nextElementSibling) {
            if (node.localName !== 'link' || node.namespaceURI !== namespace || !node.getAttribute('href')) continue;
            var rel = node.getAttribute('rel');
            if (rel && rel !== 'alternate') continue;
            var type = (node.getAttribute('type') || 'text/html').split(';')[0].trim().toLowerCase();
            if (type === 'text/html' || type === 'application/xhtml+xml') return node;
            if (!other) other = node;
        }
        return other;
    }

    // The address of an RSS item: its link, or else a guid that is a permanent web address.
    function rssLink(item, namespace) {
        var link = child(item, namespace, 'link');
        if (hasText(link)) return { el: link, address: link.textContent };
        var guid = child(item, namespace, 'guid');
        if (guid && guid.getAttribute('isPermaLink') !== 'false' && /^\s*https?:\/\//i.test(guid.textContent)) {
            return { el: guid, address: guid.textContent };
        }
        return null;
    }

    function readAtomEntry(entry, feedBase) {
        var ns = entry.namespaceURI;
        var author = child(entry, ns, 'author');
        var name = author && child(author, ns, 'name');
        var date = firstChild(entry, ns, ['published', 'updated', 'issued', 'modified']);
        var content = child(entry, ns, 'content');
        if (content && !(atomKind(content) && (hasText(content) || content.firstElementChild))) content = null;
        var text = content || child(entry, ns, 'summary');
        var link = atomLink(entry, ns);
        return {
            title: headline(entry, true),
            author: name ? squeeze(name.textContent) : '',
            date: date ? squeeze(date.textContent) : '',
            text: contentMarkup(text, true),
            base: text ? xmlBase(text, feedBase) : feedBase,
            link: link ? linkAddress(link, link.getAttribute('href'), feedBase) : ''
        };
    }

    // RSS 2.0, and RSS 1.0 and 0.9 (RDF) whose items are in their own namespace.
    function readRssItem(item, feedBase) {
        var ns = item.namespaceURI;
        var description = child(item, ns, 'description');
        var text = hasText(description) ? description : child(item, NS.content, 'encoded') || description;
        var link = rssLink(item, ns);
        var date = child(item, ns, 'pubDate') || child(item, NS.dc, 'date');
        return {
            title: headline(item, false),
            author: plainText(child(item, ns, 'author') || child(item, NS.dc, 'creator'), false),
            date: date ? squeeze(date.textContent) : '',
            text: contentMarkup(text, false),
            base: text ? xmlBase(text, feedBase) : feedBase,
            link: link ? linkAddress(link.el, link.address, feedBase) : ''
        };
    }

    function elementsNamed(doc, name, namespaces) {
        var all = doc.getElementsByTagNameNS('*', name);
        var found = [];
        for (var i = 0; i < all.length; i++) if (namespaces.indexOf(all[i].namespaceURI) >= 0) found.push(all[i]);
        return found;
    }

    function readEntries(doc, feedBase) {
        var items = elementsNamed(doc, 'item', [null, NS.rss10, NS.rss09]);
        if (items.length) return items.map(function (item) { return readRssItem(item, feedBase); });
        return elementsNamed(doc, 'entry', [NS.atom, NS.atom03]).map(function (entry) {
            return readAtomEntry(entry, feedBase);
        });
    }

    // ---- markup of descriptions ----------------------------------------------------------

    var KEPT_ELEMENTS = {
        A: ['href', 'title'], B: [], STRONG: [], I: [], EM: [], U: [], S: [], STRIKE: [], BR: [],
        P: [], DIV: [], SPAN: [], UL: [], OL: [], LI: [], SUB: [], SUP: [], SMALL: [], BIG: [],
        BLOCKQUOTE: [], FONT: ['color'], IMG: ['src', 'alt', 'title', 'width', 'height']
    };
    // Dropped with everything inside them; other unknown elements are replaced by their content.
    var DROPPED_ELEMENTS = /^(SCRIPT|STYLE|IFRAME|FRAME|FRAMESET|OBJECT|EMBED|APPLET|NOSCRIPT|TEMPLATE|SVG|MATH|FORM|INPUT|BUTTON|TEXTAREA|SELECT|OPTION|LINK|META|BASE|HEAD|TITLE|AUDIO|VIDEO|SOURCE|TRACK|CANVAS|DIALOG)$/;

    function safeUrl(value, base, allowMail) {
        var url;
        try {
            url = new URL(value.trim(), base);
        } catch (e) {
            return null;
        }
        if (url.protocol === 'http:' || url.protocol === 'https:') return url.href;
        if (allowMail && url.protocol === 'mailto:') return url.href;
        return null;
    }

    function copyAttributes(source, target, base) {
        var allowed = KEPT_ELEMENTS[source.nodeName];
        for (var i = 0; i < allowed.length; i++) {
            var name = allowed[i];
            var value = source.getAttribute(name);
            if (value === null) continue;
            if (name === 'href' || name === 'src') {
                value = safeUrl(value, base, name === 'href');
                if (value === null) continue;
            } else if ((name === 'width' || name === 'height') && !/^\d{1,4}$/.test(value)) {
                continue;
            } else if (name === 'color' && !/^#?[0-9a-z]{1,20}$/i.test(value)) {
                continue;
            }
            target.setAttribute(name, value);
        }
        if (source.nodeName === 'A' && target.hasAttribute('href')) {
            target.setAttribute('target', '_blank');
            target.setAttribute('rel', 'noopener noreferrer');
        }
    }

    function cleanChildren(source, target, base) {
        for (var node = source.firstChild; node; node = node.nextSibling) {
            if (node.nodeType === 3) {
                target.appendChild(document.createTextNode(node.nodeValue));
            } else if (node.nodeType === 1) {
                var name = node.nodeName.toUpperCase();
                if (DROPPED_ELEMENTS.test(name)) continue;
                // Inline XHTML may carry its own xml:base for what lies inside it.
                var inner = node.hasAttribute('xml:base') ? resolveAddress(base, node.getAttribute('xml:base')) : base;
                if (Object.prototype.hasOwnProperty.call(KEPT_ELEMENTS, name)) {
                    var copy = document.createElement(name);
                    copyAttributes(node, copy, inner);
                    cleanChildren(node, copy, inner);
                    target.appendChild(copy);
                } else {
                    cleanChildren(node, target, inner);
                }
            }
        }
    }

    // Parsed in an inert document, so nothing in it runs or loads; only the elements and
    // attributes above are rebuilt into the page.
    function cleanMarkup(markup, base) {
        var fragment = document.createDocumentFragment();
        cleanChildren(parseInert(markup).body, fragment, base);
        return fragment;
    }

    // Dropped elements that hold content. One left open would take everything after it with
    // it (an <iframe> even reads the rest as its own text), so a start tag without its end
    // tag is closed where it stands.
    var OPEN_DROPPED = /<(\/?)(script|style|iframe|frameset|object|applet|noscript|noembed|noframes|template|svg|math|form|button|textarea|select|option|title|audio|video|canvas|dialog|head)\b(?:"[^"]*"|'[^']*'|[^'">])*>/gi;
    function closeOpenElements(markup) {
        var open = [];
        var match;
        OPEN_DROPPED.lastIndex = 0;
        while ((match = OPEN_DROPPED.exec(markup))) {
            var name = match[2].toLowerCase();
            if (!match[1]) {
                open.push({ name: name, end: match.index + match[0].length });
                continue;
            }
            for (var i = open.length - 1; i >= 0; i--) {
                if (open[i].name === name) {
                    open.splice(i, 1);
                    break;
                }
            }
        }
        for (var k = open.length - 1; k >= 0; k--) {
            markup = markup.slice(0, open[k].end) + '</' + open[k].name + '>' + markup.slice(open[k].end);
        }
        return markup;
    }

    // An inert document, one for all markup: nothing in it runs or loads. What it holds is read
    // before the next markup replaces it.
    var inertDocument = null;
    function parseInert(markup) {
        if (!inertDocument) inertDocument = document.implementation.createHTMLDocument('');
        inertDocument.body.innerHTML = closeOpenElements(markup);
        return inertDocument;
    }

    // ---- drawing -------------------------------------------------------------------------

    var STYLE_ID = 'velmora-rovanel-style';
    var CSS = [
        '.velmora-rovanel{position:relative;overflow:hidden;box-sizing:border-box;max-width:100%;padding:0;margin:0;text-align:left;line-height:normal;letter-spacing:normal;word-spacing:normal;text-transform:none;text-indent:0;white-space:normal;}',
        '.velmora-rovanel *{box-sizing:border-box;margin:0;padding:0;line-height:normal;letter-spacing:normal;}',
        '.velmora-rovanel canvas{position:absolute;left:0;top:0;display:block;}',
        '.velmora-rovanel .tk-entrybox{position:absolute;overflow:hidden;}',
        '.velmora-rovanel .tk-viewport{position:absolute;left:0;top:0;right:0;bottom:0;overflow:hidden;}',
        '.velmora-rovanel.tk-static .tk-viewport{overflow:auto;}',
        // The still list scrolls by hand. Its scroll bars, focus ring and words stay inside the
        // entry box's one-pixel border, which is drawn beneath it, whether the browser's scroll
        // bars take room or lie over the content. An upright list takes the viewport's width (not
        // the designed one), so it never scrolls sideways, and no list keeps the size that makes
        // the moving loop seamless, so one that fits has no scroll bar.
        '.velmora-rovanel.tk-static .tk-viewport{left:1px;top:1px;right:1px;bottom:1px;}',
        '.velmora-rovanel.tk-static .tk-viewport:focus-visible{outline:2px solid #1a5fb4;outline-offset:-2px;}',
        '.velmora-rovanel.tk-static:not(.tk-horizontal) .tk-viewport{overflow-x:hidden;}',
        '.velmora-rovanel.tk-static:not(.tk-horizontal) .tk-copy{width:auto !important;}',
        '.velmora-rovanel.tk-static .tk-copy{min-width:0 !important;min-height:0 !important;}',
        '.velmora-rovanel .tk-strip{position:absolute;left:0;top:0;will-change:transform;}',
        '.velmora-rovanel.tk-static .tk-strip{position:static;}',
        // A moving strip lays out only the entries near the entry box (see bringNear).
        '.velmora-rovanel .tk-lazy .tk-entry{content-visibility:hidden;contain-intrinsic-block-size:auto var(--tk-estimate,100px);}',
        '.velmora-rovanel .tk-lazy .tk-entry.tk-near{content-visibility:visible;}',
        '.velmora-rovanel.tk-horizontal .tk-strip,.velmora-rovanel.tk-horizontal .tk-copy{display:flex;flex-direction:row;}',
        '.velmora-rovanel .tk-entry{padding:6px 10px;overflow:hidden;overflow-wrap:anywhere;}',
        '.velmora-rovanel.tk-horizontal .tk-entry{flex:none;}',
        '.velmora-rovanel .tk-entry{text-align:start;}',
        '.velmora-rovanel .tk-entry>*+*{margin-top:4px;}',
        // Markup inside a part keeps the part's line box.
        '.velmora-rovanel .tk-entry>* *{line-height:inherit;}',
        '.velmora-rovanel .tk-probe{position:absolute;left:0;top:0;visibility:hidden;white-space:nowrap;}',
        '.velmora-rovanel .tk-probe span{display:inline-block;}',
        '.velmora-rovanel .tk-entry img{max-width:100%;height:auto;}',
        '.velmora-rovanel .tk-entry a{color:inherit;}',
        '.velmora-rovanel .tk-entry p,.velmora-rovanel .tk-entry ul,.velmora-rovanel .tk-entry ol,.velmora-rovanel .tk-entry blockquote{margin:0 0 4px 0;}',
        '.velmora-rovanel .tk-entry ul,.velmora-rovanel .tk-entry ol{padding-left:1.5em;}',
        '.velmora-rovanel .tk-link a{text-decoration:underline;}',
        '.velmora-rovanel .tk-message{position:absolute;left:0;top:0;right:0;bottom:0;display:flex;align-items:center;justify-content:center;text-align:center;padding:6px 10px;font:12px sans-serif;color:#000;}',
        // A message in place of the whole ticker fills the box the page sized, and gives the box
        // a height where the page's own size did not apply (a policy refusing style attributes).
        '.velmora-rovanel>.tk-message{position:relative;min-height:100%;}',
        '.velmora-rovanel .tk-controls{position:absolute;right:3px;bottom:3px;display:flex;gap:2px;opacity:0;transition:opacity .2s;}',
        '.velmora-rovanel:hover .tk-controls,.velmora-rovanel:focus-within .tk-controls,.velmora-rovanel.tk-user-paused .tk-controls{opacity:1;}',
        '.velmora-rovanel .tk-controls button{width:20px;height:20px;border:1px solid #808080;border-radius:3px;background:rgba(255,255,255,.85);color:#000;font:11px/1 sans-serif;cursor:pointer;display:flex;align-items:center;justify-content:center;}',
        '.velmora-rovanel .tk-controls button:focus-visible{outline:2px solid #1a5fb4;outline-offset:1px;}',
        '.velmora-rovanel .tk-controls img{max-width:18px;max-height:18px;}',
        // The canvas whose fallback content is the live region (see build): transparent, and
        // never in the way of the pointer. The region itself is hidden as well, in case a
        // browser ever draws fallback content.
        '.velmora-rovanel .tk-aside{width:1px;height:1px;pointer-events:none;}',
        '.velmora-rovanel .tk-live{contain:strict;position:absolute;left:0;top:0;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);clip-path:inset(50%);white-space:nowrap;}',
        '@media (prefers-reduced-motion: reduce){.velmora-rovanel .tk-controls{transition:none;}}'
    ].join('\n');

    // A constructed style sheet where the browser has them: a page's Content-Security-Policy
    // may refuse <style> elements (a style-src without 'unsafe-inline'), never these. Other
    // browsers get a <style> element. Tickers on one page share the sheet; the element styles
    // the player sets are CSSOM, which such a policy allows.
    function ensureStyle() {
        if (document.getElementById(STYLE_ID)) return;
        var adopted = document.adoptedStyleSheets;
        if (adopted && typeof CSSStyleSheet === 'function' && 'replaceSync' in CSSStyleSheet.prototype) {
            for (var i = 0; i < adopted.length; i++) if (adopted[i][STYLE_ID]) return;
            try {
                var sheet = new CSSStyleSheet();
                sheet.replaceSync(CSS);
                sheet[STYLE_ID] = true;
                document.adoptedStyleSheets = Array.prototype.slice.call(adopted).concat([sheet]);
                return;
            } catch (e) {
                // falls back to the element
            }
        }
        var style = document.createElement('style');
        style.id = STYLE_ID;
        style.textContent = CSS;
        (document.head || document.documentElement).appendChild(style);
    }

    function element(tag, className, parent) {
        var el = document.createElement(tag);
        if (className) el.className = className;
        if (parent) parent.appendChild(el);
        return el;
    }

    function rgba(color, alphaPercent) {
        var n = parseInt(color.slice(1), 16);
        var a = clamp(alphaPercent, 0, 100) / 100;
        return 'rgba(' + (n >> 16) + ',' + ((n >> 8) & 255) + ',' + (n & 255) + ',' + a + ')';
    }

    function makeCanvas(parent, width, height) {
        var canvas = element('canvas', '', parent);
        canvas.setAttribute('aria-hidden', 'true');
        var ratio = window.devicePixelRatio || 1;
        canvas.width = Math.max(1, Math.round(width * ratio));
        canvas.height = Math.max(1, Math.round(height * ratio));
        canvas.style.width = width + 'px';
        canvas.style.height = height + 'px';
        var ctx = canvas.getContext('2d');
        ctx.scale(ratio, ratio);
        return ctx;
    }

    // The diagonal gradient over the box inset by one pixel, from the top-left corner.
    function fillGradient(ctx, width, height, color1, alpha1, color2, alpha2) {
        if (width <= 2 || height <= 2) return;
        var gradient = ctx.createLinearGradient(1, 1, width - 1, height - 1);
        gradient.addColorStop(0, rgba(color1, alpha1));
        gradient.addColorStop(1, rgba(color2, alpha2));
        ctx.fillStyle = gradient;
        ctx.fillRect(1, 1, width - 2, height - 2);
    }

    // The frame of a box drawn as the Designer draws it: one line from just below the
    // bottom-left corner up, along the top, down the right side and back along the bottom to
    // the corner. `colorAt(i, x, y)` gives the colour of the i-th pixel of that path, or null
    // to leave it out (the gaps of a dotted line, whose pattern runs on round the corners).
    function strokeFrame(ctx, width, height, colorAt) {
        var i = 0;
        function dot(x, y) {
            var color = colorAt(i++, x, y);
            if (color && y < height) {
                ctx.fillStyle = color;
                ctx.fillRect(x, y, 1, 1);
            }
        }
        var x, y;
        for (y = height; y > 0; y--) dot(0, y);
        for (x = 0; x < width - 1; x++) dot(x, 0);
        for (y = 0; y < height - 1; y++) dot(width - 1, y);
        for (x = width - 1; x >= 0; x--) dot(x, height - 1);
    }

    function drawTicker(box, settings) {
        var ctx = makeCanvas(box, settings.width, settings.height);
        ctx.fillStyle = settings.bkcolor;
        ctx.fillRect(0, 0, settings.width, settings.height);
        if (settings.gradient) {
            fillGradient(ctx, settings.width, settings.height, settings.gradient1, settings.gradient1Alpha,
                         settings.gradient2, settings.gradient2Alpha);
        }
        if (settings.border) {
            var w = settings.width;
            var h = settings.height;
            strokeFrame(ctx, w, h, function (i, x, y) {
                return x === w - 1 || y === h - 1 ? settings.borderDark : settings.borderLight;
            });
        }
    }

    function drawEntryBox(ctx, entry, image) {
        var w = entry.width;
        var h = entry.height;
        ctx.clearRect(0, 0, w, h);
        ctx.fillStyle = rgba(entry.color, entry.alpha);
        ctx.fillRect(0, 0, w, h);
        if (image && image.naturalWidth > 0 && image.naturalHeight > 0) {
            for (var y = 0; y < h; y += image.naturalHeight) {
                for (var x = 0; x < w; x += image.naturalWidth) ctx.drawImage(image, x, y);
            }
        }
        if (entry.gradient) {
            fillGradient(ctx, w, h, entry.gradient1, entry.gradient1Alpha, entry.gradient2, entry.gradient2Alpha);
        }
        if (entry.border) {
            strokeFrame(ctx, w, h, function (i) {
                return entry.borderDotted && i % 3 !== 0 ? null : entry.borderColor;
            });
        }
    }

    function cssString(text) {
        return '"' + text.replace(/["\\\n\r]/g, ' ') + '"';
    }
    // Where a visitor lacks a web-safe face, the font of the same metrics that the Designer
    // drew it with (the tool keeps the same table), then the nearest generic family.
    var STAND_INS = {
        'arial': 'Liberation Sans',
        'verdana': 'DejaVu Sans',
        'tahoma': 'DejaVu Sans',
        'trebuchet ms': 'DejaVu Sans',
        'georgia': 'DejaVu Serif',
        'times new roman': 'Liberation Serif',
        'courier new': 'Liberation Mono'
    };
    var GENERIC_FAMILIES = ['sans-serif', 'serif', 'monospace', 'cursive', 'fantasy', 'system-ui'];
    function fontStack(face) {
        var name = face.trim();
        if (GENERIC_FAMILIES.indexOf(name.toLowerCase()) >= 0) return name.toLowerCase();
        var stack = [cssString(name)];
        var standIn = STAND_INS[name.toLowerCase()];
        if (standIn) stack.push(cssString(standIn));
        stack.push(genericFamily(name));
        return stack.join(', ');
    }
    function genericFamily(face) {
        if (/courier|consolas|lucida console|mono/i.test(face)) return 'monospace';
        if (/comic sans/i.test(face)) return 'cursive';
        if (/sans/i.test(face)) return 'sans-serif';
        if (/times|georgia|garamond|palatino|book antiqua|cambria|serif/i.test(face)) return 'serif';
        return 'sans-serif';
    }
    function applyFont(el, font, underline) {
        el.style.fontFamily = fontStack(font.face);
        el.style.fontSize = font.size + 'pt';
        el.style.color = font.color;
        el.style.fontWeight = font.bold ? 'bold' : 'normal';
        el.style.fontStyle = font.italic ? 'italic' : 'normal';
        el.style.textDecoration = underline ? 'underline' : 'none';
    }

    // ---- line boxes ----------------------------------------------------------------------
    //
    // The Designer shows each part of an entry as one line of its font at a whole pixel size
    // (the points at 96 dpi, rounded), in a box as tall as the font's ascent plus descent (each
    // in 64ths of a pixel), rounded up, with the baseline half way between the two, rounded.
    // A browser's `line-height: normal` adds the font's line gap and rounds ascent and descent
    // one by one, so for a font with a line gap (Arial, Liberation Sans) the lines drift a pixel
    // or two from where the Designer drew them. Each part therefore gets the Designer's line
    // box, and its text is moved onto the Designer's baseline.

    // Browsers cap font sizes near this, canvas measurements included.
    var LARGEST_FONT_PX = 9984;
    var metricsCanvas = null;

    function fontShorthand(font, px) {
        return (font.italic ? 'italic ' : '') + (font.bold ? 'bold ' : '') + px + 'px ' + fontStack(font.face);
    }

    // The font's ascent and descent at `px` in 64ths of a pixel, rounded: the browser rounds
    // them to whole pixels, so they are read at 64 times the size. Null where the browser
    // cannot tell.
    function fontMetrics(font, px) {
        if (!metricsCanvas) metricsCanvas = document.createElement('canvas').getContext('2d');
        if (!metricsCanvas) return null;
        var scale = Math.min(64, LARGEST_FONT_PX / px);
        metricsCanvas.font = fontShorthand(font, px * scale);
        var m = metricsCanvas.measureText('');
        if (!(m.fontBoundingBoxAscent > 0) || !(m.fontBoundingBoxDescent >= 0)) return null;
        var at64 = function (value) { return Math.round(value * 64 / scale) / 64; };
        return { ascent: at64(m.fontBoundingBoxAscent), descent: at64(m.fontBoundingBoxDescent) };
    }

    // Where the browser puts the baseline in a line box `height` pixels tall, from its top: the
    // bottom of an empty inline block. Null while the box is not laid out (hidden).
    function addBaselineProbe(parent, font, height) {
        var probe = element('div', 'tk-probe', parent);
        applyFont(probe, font, false);
        probe.style.lineHeight = height + 'px';
        element('span', '', probe);
        return probe;
    }
    function readBaselineProbe(probe) {
        if (!probe.offsetHeight) return null;
        return probe.firstChild.getBoundingClientRect().bottom - probe.getBoundingClientRect().top;
    }

    // The line box of each part's font: its height and how far its text moves down to sit on
    // the Designer's baseline. A part is missing for a font the browser cannot measure (it
    // keeps the browser's line height). `settled` is false while the box is hidden: the
    // baselines are then the browser's own and worth measuring again.
    function lineBoxes(parent, fonts) {
        var boxes = { settled: true };
        var probes = {};
        Object.keys(fonts).forEach(function (part) {
            var font = fonts[part];
            var metrics = fontMetrics(font, Math.round(font.size * 96 / 72));
            if (!metrics) return;
            var height = Math.ceil(metrics.ascent + metrics.descent);
            boxes[part] = { height: height, baseline: Math.round((height + metrics.ascent - metrics.descent) / 2), shift: 0 };
            probes[part] = addBaselineProbe(parent, font, height);
        });
        Object.keys(probes).forEach(function (part) {
            var actual = readBaselineProbe(probes[part]);
            if (actual === null) boxes.settled = false;
            else boxes[part].shift = boxes[part].baseline - actual;
        });
        Object.keys(probes).forEach(function (part) { parent.removeChild(probes[part]); });
        return boxes;
    }

    function applyLineBox(el, box) {
        if (!box) return;
        el.style.lineHeight = box.height + 'px';
        if (box.shift) {
            el.style.position = 'relative';
            el.style.top = box.shift + 'px';
        }
    }

    function entryPart(parent, className, font, fill, box) {
        var el = element('div', 'tk-' + className, parent);
        applyFont(el, font, false);
        applyLineBox(el, box);
        fill(el);
        return el;
    }

    function buildEntry(entry, settings, size, boxes) {
        var el = element('div', 'tk-entry');
        // Arabic or Hebrew entries read right to left, each by its own first words.
        el.setAttribute('dir', 'auto');
        var fonts = settings.fonts;
        if (settings.horizontal) el.style.width = size.width + 'px';
        if (entry.title) entryPart(el, 'title', fonts.title, function (p) { p.textContent = entry.title; }, boxes.title);
        if (settings.headlineOnly) return el;
        if (entry.author) entryPart(el, 'author', fonts.author, function (p) { p.textContent = entry.author; }, boxes.author);
        if (entry.date) entryPart(el, 'date', fonts.date, function (p) { p.textContent = entry.date; }, boxes.date);
        if (entry.text) {
            entryPart(el, 'text', fonts.text, function (p) { p.appendChild(cleanMarkup(entry.text, entry.base)); }, boxes.text);
        }
        var link = entry.link && safeUrl(entry.link, entry.base, false);
        if (link) {
            entryPart(el, 'link', fonts.link, function (p) {
                var a = element('a', '', p);
                a.href = link;
                a.target = '_blank';
                a.rel = 'noopener noreferrer';
                // An address reads left to right, also in a right-to-left entry.
                a.setAttribute('dir', 'auto');
                a.textContent = entry.link;
                applyFont(a, fonts.link, true);
            }, boxes.link);
        }
        return el;
    }

    // ---- the ticker ----------------------------------------------------------------------

    function Ticker(box, settings, settingsUrl) {
        this.box = box;
        this.settings = settings;
        this.settingsUrl = settingsUrl;
        this.loop = null;
        this.animation = null;
        this.layoutTimer = 0;
        this.holds = { pointer: false, focus: false, user: false };
        this.entries = [];
        this.announced = '';
        this.lineBoxes = null;
        this.viewport = null;
        this.warmUp = 0;
        this.boxSize = undefined;
    }

    Ticker.prototype.build = function () {
        var s = this.settings;
        var box = this.box;
        box.textContent = '';
        box.style.width = s.width + 'px';
        box.style.height = s.height + 'px';
        box.setAttribute('role', 'region');
        box.setAttribute('aria-label', TEXTS.region);
        box.classList.toggle('tk-horizontal', s.horizontal);
        drawTicker(box, s);

        var entryBox = element('div', 'tk-entrybox', box);
        entryBox.style.left = s.entry.x + 'px';
        entryBox.style.top = s.entry.y + 'px';
        entryBox.style.width = s.entry.width + 'px';
        entryBox.style.height = s.entry.height + 'px';
        // In a box narrower than designed (a phone), the entry box keeps the designed margins.
        entryBox.style.maxWidth = 'calc(100% - ' + Math.max(s.entry.x, s.width - s.entry.width) + 'px)';
        this.drawEntryBackground(entryBox);
        this.viewport = element('div', 'tk-viewport', entryBox);
        // The headline read to screen readers when the visitor brings an entry lives in the
        // fallback content of an empty canvas. Such content is in the accessibility tree like
        // any other but is never laid out or painted, so a new headline costs the page the style
        // of one element rather than a layout and painting of the ticker. The canvas itself
        // stays out of the tree.
        var aside = element('canvas', 'tk-aside', box);
        aside.width = 1;
        aside.height = 1;
        aside.setAttribute('role', 'none');
        this.live = element('div', 'tk-live', aside);
        this.live.setAttribute('aria-live', 'polite');
        this.showMessage(TEXTS.loading);
    };

    Ticker.prototype.drawEntryBackground = function (entryBox) {
        var entry = this.settings.entry;
        var ctx = makeCanvas(entryBox, entry.width, entry.height);
        var imageUrl = localImageUrl(entry.image, this.settingsUrl);
        drawEntryBox(ctx, entry, null);
        if (!imageUrl) return;
        var image = new Image();
        image.onload = function () { drawEntryBox(ctx, entry, image); };
        image.src = imageUrl;
    };

    // A short text in the entry box in place of the entries.
    Ticker.prototype.showMessage = function (text) {
        this.stop();
        this.viewport.textContent = '';
        var message = element('div', 'tk-message', this.viewport);
        message.setAttribute('role', 'status');
        applyFont(message, this.settings.fonts.text, false);
        message.textContent = text;
        this.box.setAttribute('data-state', text === TEXTS.loading ? 'loading' : 'message');
    };

    // The fonts never change: measured once the box is laid out.
    Ticker.prototype.measureFonts = function () {
        if (!this.lineBoxes || !this.lineBoxes.settled) this.lineBoxes = lineBoxes(this.box, this.settings.fonts);
    };

    Ticker.prototype.reducedMotion = function () {
        return !!(window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches);
    };

    Ticker.prototype.show = function (entries) {
        this.entries = entries;
        if (entries.length === 0) {
            this.showMessage(TEXTS.empty);
            return;
        }
        this.stop();
        var still = this.reducedMotion();
        this.box.classList.toggle('tk-static', still);
        this.viewport.textContent = '';
        this.measureFonts();
        this.strip = element('div', 'tk-strip', this.viewport);
        var first = this.buildCopy(entries);
        this.strip.appendChild(first);
        this.copy = first;
        // A still list scrolls by hand, so the keyboard must be able to reach it.
        if (still) this.viewport.tabIndex = 0;
        else this.viewport.removeAttribute('tabindex');
        if (still) {
            this.box.setAttribute('data-state', 'static');
            this.removeControls();
            return;
        }
        // A clone of the first copy rather than a second build: the entries' markup is parsed once.
        var second = first.cloneNode(true);
        // The second copy only makes the loop seamless; screen readers and the keyboard skip it.
        second.setAttribute('aria-hidden', 'true');
        second.inert = true;
        var links = second.querySelectorAll('a');
        for (var i = 0; i < links.length; i++) links[i].tabIndex = -1;
        this.strip.appendChild(second);
        this.addControls();
        this.box.setAttribute('data-state', 'running');
        this.startLoop();
        this.watchLayout();
    };

    Ticker.prototype.buildCopy = function (entries) {
        var copy = element('div', 'tk-copy');
        copy.setAttribute('role', 'list');
        var size = { width: this.settings.entry.width, height: this.settings.entry.height };
        if (this.settings.horizontal) copy.style.minWidth = size.width + 'px';
        else copy.style.minHeight = size.height + 'px';
        copy.style.width = this.settings.horizontal ? '' : size.width + 'px';
        for (var i = 0; i < entries.length; i++) {
            var el = buildEntry(entries[i], this.settings, size, this.lineBoxes);
            el.setAttribute('role', 'listitem');
            copy.appendChild(el);
        }
        return copy;
    };

    // ---- motion --------------------------------------------------------------------------
    //
    // One turn of the ticker is one animation of the strip's transform, which the browser runs
    // on its compositor, away from the page's main thread. For each entry it holds the strip at
    // the entry's stop for the headline pause, then moves it to the next stop at the set speed;
    // the last stop is the start of the second copy, which looks like the first, so the turn
    // repeats seamlessly. Script runs only when the turn is laid out, when a visitor holds or
    // steps it, and at the stops where the entries ahead must be laid out.
    //
    // Screen readers hear a headline only when the visitor brings its entry (a step, or a link
    // in it reached with the keyboard), never as the ticker moves on its own: a region that
    // spoke at every stop would talk over whatever the visitor is reading elsewhere on the
    // page, every few seconds and without end. This is how an auto-rotating carousel is made
    // accessible: its live region is silent while it rotates by itself. The entries near the
    // strip's place are a list that a screen reader reads like any other; a step brings any
    // other entry.

    // Stops are the entries' positions along the scroll axis, the copy's length last; `arrivals`
    // the times (seconds into a turn) at which the strip reaches each stop.
    function planLoop(stops, speed, pause) {
        var arrivals = [];
        for (var i = 0; i < stops.length; i++) arrivals.push(i * pause + stops[i] / speed);
        return { stops: stops, arrivals: arrivals, speed: speed, pause: pause, length: arrivals[arrivals.length - 1] };
    }

    function shift(offset, horizontal) {
        return horizontal ? 'translate(' + -offset + 'px,0px)' : 'translate(0px,' + -offset + 'px)';
    }

    function loopKeyframes(loop, horizontal) {
        var frames = [];
        var last = loop.stops.length - 1;
        for (var i = 0; i < last; i++) {
            frames.push({ offset: loop.arrivals[i] / loop.length, transform: shift(loop.stops[i], horizontal) });
            if (loop.pause > 0) {
                frames.push({ offset: (loop.arrivals[i] + loop.pause) / loop.length, transform: shift(loop.stops[i], horizontal) });
            }
        }
        frames.push({ offset: 1, transform: shift(loop.stops[last], horizontal) });
        // Rounding must not let an offset step back or past the end.
        for (var k = 1; k < frames.length; k++) frames[k].offset = clamp(frames[k].offset, frames[k - 1].offset, 1);
        return frames;
    }

    // Where a turn is at `time` seconds: the entry whose stop was last reached, and how far past
    // it the strip has moved.
    function loopPosition(loop, time) {
        var t = loop.length > 0 ? ((time % loop.length) + loop.length) % loop.length : 0;
        var index = 0;
        // The browser keeps animation times to the microsecond: a stop set a hair ago counts as reached.
        while (index < loop.arrivals.length - 2 && loop.arrivals[index + 1] <= t + 0.001) index++;
        var since = Math.max(0, t - loop.arrivals[index]);
        return { index: index, since: since, moved: Math.max(0, since - loop.pause) * loop.speed };
    }

    // ---- what is laid out ------------------------------------------------------------------
    //
    // A long strip is laid out only where it can be seen soon. The entries of a moving strip
    // are skipped (content-visibility:hidden: no style, layout or painting of their content)
    // and count at the size they last had, or, never laid out, at the average size of the first
    // entries, except those marked near, with the same entries of the second copy, so that the
    // copies stay alike. From the current stop to two entry boxes past the next one every entry
    // must be near; when one is not, the marks move on in one batch that reaches ten entry boxes
    // ahead, so that at most stops no script runs at all. The marks move on only at the strip's
    // stops, so the motion itself stays on the compositor. (With content-visibility:auto the
    // browser would decide instead, but it then tests every entry against the viewport in every
    // frame, which costs more than it saves.)

    function axisSize(el, horizontal) {
        return horizontal ? el.offsetWidth : el.offsetHeight;
    }

    // How far ahead of the next stop entries must be laid out, and how far the marks reach when
    // they move on, in entry boxes. The first turn starts with only what it needs.
    var NEAR_NEED = 2;
    var NEAR_BATCH = 10;

    // The entries from stop `index` to `reach` past the next stop, going round the end of the
    // copy into the second one.
    function entriesAhead(stops, index, reach, visit) {
        var count = stops.length - 1;
        var end = stops[Math.min(index + 1, count)] + reach;
        for (var k = 0, j = index; k < count; k++, j = (j + 1) % count) {
            if (stops[j] + (j < index ? stops[count] : 0) >= end) return;
            visit(j);
        }
    }

    // Marks the entries near stop `index`, up to `batch` entry boxes past the next stop, and drops
    // the marks of the others, unless every entry up to `need` boxes past it already is near.
    // True when laying out the newly marked entries changed their size, and with it the stops
    // after them. `stops` are the current ones where known (measuring them reads every entry's
    // place).
    Ticker.prototype.bringNear = function (index, stops, need, batch) {
        var horizontal = this.settings.horizontal;
        var first = this.copy.children;
        var second = this.strip.lastChild.children;
        var box = this.viewportSize();
        var near = {};
        var changed = false;
        if (!box) {
            // The ticker is not laid out (hidden): nothing tells what is near, so every entry is.
            for (var a = 0; a < first.length; a++) {
                near[a] = true;
                first[a].classList.add('tk-near');
                second[a].classList.add('tk-near');
            }
            this.nearEntries = Object.keys(near).map(Number);
            return true;
        }
        stops = stops || this.measureStops();
        var count = stops.length - 1;
        if (this.nearAhead(index, stops, need || NEAR_NEED, box)) return false;
        for (var round = 0; round < 16; round++) {
            var fresh = [];
            entriesAhead(stops, index, (batch || NEAR_BATCH) * box, function (j) {
                if (near[j]) return;
                near[j] = true;
                if (!first[j].classList.contains('tk-near')) fresh.push(j);
            });
            if (!fresh.length) break;
            var before = fresh.map(function (n) { return axisSize(first[n], horizontal); });
            fresh.forEach(function (n) {
                first[n].classList.add('tk-near');
                second[n].classList.add('tk-near');
            });
            if (!this.estimated) {
                // The estimate is of the content: the entry's padding and border come on top.
                this.estimated = true;
                var style = getComputedStyle(first[fresh[0]]);
                var total = 0;
                fresh.forEach(function (n) { total += first[n].offsetHeight; });
                var frame = ['paddingTop', 'paddingBottom', 'borderTopWidth', 'borderBottomWidth'].reduce(function (sum, key) {
                    return sum + (parseFloat(style[key]) || 0);
                }, 0);
                this.strip.style.setProperty('--tk-estimate', Math.max(0, total / fresh.length - frame) + 'px');
            } else if (!fresh.some(function (n, i) { return axisSize(first[n], horizontal) !== before[i]; })) {
                continue;
            }
            changed = true;
            stops = this.measureStops();
        }
        for (var i = 0; i < this.nearEntries.length; i++) {
            var n = this.nearEntries[i];
            if (near[n] || n >= count) continue;
            first[n].classList.remove('tk-near');
            second[n].classList.remove('tk-near');
        }
        this.nearEntries = Object.keys(near).map(Number);
        return changed;
    };

    // Whether every entry from stop `index` to `need` entry boxes of `box` pixels past the next
    // stop is marked near.
    Ticker.prototype.nearAhead = function (index, stops, need, box) {
        var first = this.copy.children;
        var near = true;
        entriesAhead(stops, index, need * box, function (j) { near = near && first[j].classList.contains('tk-near'); });
        return near;
    };

    // The first stop from `from` on, counted on into the next turns, at which entries ahead are
    // not near yet; -1 when there is none in a whole turn.
    Ticker.prototype.nextLayoutStop = function (from) {
        var stops = this.loop.stops;
        var count = stops.length - 1;
        var box = this.viewportSize();
        for (var k = from; k < from + count; k++) {
            if (!this.nearAhead(k % count, stops, NEAR_NEED, box)) return k;
        }
        return -1;
    };

    // At a stop: the entries ahead are laid out before they come into view.
    Ticker.prototype.keepNear = function (need) {
        if (this.bringNear(loopPosition(this.loop, this.time()).index, this.loop.stops, need)) this.relayout();
    };

    // The entry box's length along the scroll axis. Kept while an observer tells when it changes
    // (see watchLayout), so that the checks at each stop read no layout.
    Ticker.prototype.viewportSize = function () {
        if (this.boxSize !== undefined) return this.boxSize;
        var size = this.settings.horizontal ? this.viewport.clientWidth : this.viewport.clientHeight;
        if (this.resizeObserver) this.boxSize = size;
        return size;
    };

    Ticker.prototype.measureStops = function () {
        var horizontal = this.settings.horizontal;
        var items = this.copy.children;
        var stops = [];
        for (var i = 0; i < items.length; i++) stops.push(horizontal ? items[i].offsetLeft : items[i].offsetTop);
        stops.push(horizontal ? this.copy.offsetWidth : this.copy.offsetHeight);
        return stops;
    };

    Ticker.prototype.startLoop = function () {
        if (this.lazyStrip !== this.strip) {
            this.lazyStrip = this.strip;
            this.strip.classList.add('tk-lazy');
            this.nearEntries = [];
            this.estimated = false;
        }
        // Only what the strip's first move shows is laid out before it starts; the rest of the
        // first batch follows once it moves.
        this.bringNear(0, null, NEAR_NEED, NEAR_NEED);
        this.loop = planLoop(this.measureStops(), this.settings.speed, this.settings.pause);
        if (this.loop.length > 0) {
            this.animation = this.strip.animate(loopKeyframes(this.loop, this.settings.horizontal),
                                                { duration: this.loop.length * 1000, iterations: Infinity });
        }
        this.arrive(0);
        this.scheduleWarmUp();
    };

    Ticker.prototype.scheduleWarmUp = function () {
        var self = this;
        var warm = function () {
            self.warmUp = 0;
            if (!self.animation) return;
            self.keepNear(NEAR_BATCH);
            // The entries laid out ahead decide when the strip next needs the script.
            self.scheduleLayoutStop();
        };
        this.cancelWarmUp();
        if (!this.animation) return;
        this.warmUp = window.requestIdleCallback ? { idle: window.requestIdleCallback(warm, { timeout: 500 }) }
                                                 : { timer: window.setTimeout(warm, 100) };
    };

    Ticker.prototype.cancelWarmUp = function () {
        if (!this.warmUp) return;
        if (this.warmUp.idle) window.cancelIdleCallback(this.warmUp.idle);
        else window.clearTimeout(this.warmUp.timer);
        this.warmUp = 0;
    };

    // Entries change their size as images and fonts arrive; the turn is laid out again and
    // carries on from the same entry. The entry box changes its size with the page's layout.
    Ticker.prototype.watchLayout = function () {
        var self = this;
        if (!window.ResizeObserver) return;
        this.resizeObserver = new ResizeObserver(function (changes) {
            var resized = false;
            for (var i = 0; i < changes.length; i++) {
                if (changes[i].target !== self.viewport) continue;
                // Read after layout, where reading costs nothing.
                self.boxSize = undefined;
                self.viewportSize();
                resized = true;
            }
            self.relayout();
            // A larger entry box needs more entries laid out ahead, sooner.
            if (resized) self.scheduleLayoutStop();
        });
        this.resizeObserver.observe(this.copy);
        this.resizeObserver.observe(this.viewport);
    };

    Ticker.prototype.relayout = function () {
        var stops = this.measureStops();
        var old = this.loop;
        if (stops.join() === old.stops.join()) return;
        var at = loopPosition(old, this.time());
        this.loop = planLoop(stops, this.settings.speed, this.settings.pause);
        if (!this.animation || this.loop.length <= 0) {
            this.stop();
            this.startLoop();
            this.watchLayout();
            return;
        }
        var index = Math.min(at.index, stops.length - 2);
        var span = this.loop.arrivals[index + 1] - this.loop.arrivals[index];
        this.animation.effect.setKeyframes(loopKeyframes(this.loop, this.settings.horizontal));
        this.animation.effect.updateTiming({ duration: this.loop.length * 1000 });
        this.animation.currentTime = (this.loop.arrivals[index] + Math.min(at.since, span)) * 1000;
        this.scheduleLayoutStop();
    };

    // Seconds into the animation; they run on past one turn.
    Ticker.prototype.time = function () {
        return this.animation ? Number(this.animation.currentTime) / 1000 : 0;
    };

    Ticker.prototype.held = function () {
        return this.holds.pointer || this.holds.focus || this.holds.user;
    };

    Ticker.prototype.updateHold = function () {
        if (!this.animation) return;
        var held = this.held();
        if (held && this.animation.playState === 'running') this.animation.pause();
        else if (!held && this.animation.playState === 'paused') this.animation.play();
        this.scheduleLayoutStop();
    };

    Ticker.prototype.stop = function () {
        if (this.animation) this.animation.cancel();
        this.animation = null;
        window.clearTimeout(this.layoutTimer);
        this.layoutTimer = 0;
        if (this.resizeObserver) this.resizeObserver.disconnect();
        this.resizeObserver = null;
        this.cancelWarmUp();
        // Without the observer nothing tells when the entry box changes its size.
        this.boxSize = undefined;
    };

    // Puts the strip at the stop of the entry `index`, at the start of its pause; returns the
    // index of the entry it stands at.
    Ticker.prototype.arrive = function (index) {
        var count = this.loop.stops.length - 1;
        if (index >= count) index = 0;
        if (this.animation && this.bringNear(index, this.loop.stops)) this.relayout();
        if (this.animation) this.animation.currentTime = this.loop.arrivals[index] * 1000;
        this.updateHold();
        return index;
    };

    // A stop the visitor asked for: its headline is read out.
    Ticker.prototype.bring = function (index) {
        this.announce(this.entries[this.arrive(index)]);
    };

    // When the strip reaches stop `k`, which may lie in a later turn, in seconds from the start
    // of the turn.
    function arrival(loop, k) {
        var count = loop.stops.length - 1;
        return loop.arrivals[k % count] + Math.floor(k / count) * loop.length;
    }

    // One timer for the next stop at which entries ahead must be laid out, and none while the
    // ticker is held or while all of them are.
    Ticker.prototype.scheduleLayoutStop = function () {
        var self = this;
        window.clearTimeout(this.layoutTimer);
        this.layoutTimer = 0;
        if (!this.animation || this.animation.playState !== 'running') return;
        var loop = this.loop;
        var now = this.time();
        var at = loopPosition(loop, now);
        var next = this.nextLayoutStop(at.index + 1);
        if (next < 0) return;
        var wait = arrival(loop, next) - loop.arrivals[at.index] - at.since;
        var due = now + wait;
        // A little late rather than early, so that the next turn of this timer looks past this stop.
        // The animation runs apart from this page's timers and may start late on a busy machine:
        // the work waits until the strip has really reached the stop.
        this.layoutTimer = window.setTimeout(function () {
            if (self.time() < due) {
                self.scheduleLayoutStop();
                return;
            }
            self.keepNear();
            self.scheduleLayoutStop();
        }, Math.max(0, wait * 1000) + 20);
    };

    Ticker.prototype.announce = function (entry) {
        if (!entry || !entry.title || entry.title === this.announced) return;
        this.announced = entry.title;
        // One text node whose words change: nothing else of the region is built again.
        if (!this.live.firstChild) this.live.appendChild(document.createTextNode(''));
        this.live.firstChild.data = entry.title;
    };

    Ticker.prototype.step = function (delta) {
        var count = this.loop.stops.length - 1;
        if (count <= 0) return;
        var at = loopPosition(this.loop, this.time());
        var between = at.moved > 0.5;
        var index = delta < 0 && between ? at.index : at.index + delta;
        this.bring(((index % count) + count) % count);
    };

    Ticker.prototype.addControls = function () {
        var self = this;
        var s = this.settings;
        this.removeControls();
        var bar = element('div', 'tk-controls', this.box);
        this.controls = bar;
        var back = this.controlButton(bar, TEXTS.back, localImageUrl(s.backButton, this.settingsUrl),
                                      s.horizontal ? '\u25C0' : '\u25B2');
        var pause = this.controlButton(bar, TEXTS.pause, null, '\u275A\u275A');
        var next = this.controlButton(bar, TEXTS.next, localImageUrl(s.nextButton, this.settingsUrl),
                                      s.horizontal ? '\u25B6' : '\u25BC');
        back.classList.add('tk-back');
        pause.classList.add('tk-pause');
        next.classList.add('tk-next');
        pause.setAttribute('aria-pressed', 'false');
        back.addEventListener('click', function () { self.step(-1); });
        next.addEventListener('click', function () { self.step(1); });
        pause.addEventListener('click', function () { self.toggleUserPause(pause); });
        this.listen();
    };

    Ticker.prototype.controlButton = function (bar, label, imageUrl, glyph) {
        var button = element('button', '', bar);
        button.type = 'button';
        button.setAttribute('aria-label', label);
        button.title = label;
        if (imageUrl) {
            var img = element('img', '', button);
            img.alt = '';
            img.src = imageUrl;
        } else {
            button.textContent = glyph;
        }
        return button;
    };

    Ticker.prototype.toggleUserPause = function (button) {
        this.holds.user = !this.holds.user;
        button.setAttribute('aria-pressed', this.holds.user ? 'true' : 'false');
        button.setAttribute('aria-label', this.holds.user ? TEXTS.resume : TEXTS.pause);
        button.title = button.getAttribute('aria-label');
        button.textContent = this.holds.user ? '\u25B6' : '\u275A\u275A';
        this.box.classList.toggle('tk-user-paused', this.holds.user);
        this.updateHold();
    };

    Ticker.prototype.removeControls = function () {
        if (this.controls) this.controls.remove();
        this.controls = null;
    };

    Ticker.prototype.listen = function () {
        if (this.listening) return;
        this.listening = true;
        var self = this;
        var box = this.box;
        function hold(kind, on) {
            self.holds[kind] = on;
            self.updateHold();
        }
        box.addEventListener('mouseenter', function () { hold('pointer', true); });
        box.addEventListener('mouseleave', function () { hold('pointer', false); });
        // Focus on the pause button does not hold the ticker, or "resume" would do nothing.
        box.addEventListener('focusin', function (event) {
            hold('focus', !event.target.classList.contains('tk-pause'));
            self.revealFocused(event.target);
        });
        box.addEventListener('focusout', function (event) {
            if (!box.contains(event.relatedTarget)) hold('focus', false);
        });
    };

    // A link reached with the keyboard is brought into view, so focus is never on a hidden entry.
    Ticker.prototype.revealFocused = function (target) {
        if (!this.animation || !this.copy.contains(target)) return;
        for (var i = 0; i < this.copy.children.length; i++) {
            if (this.copy.children[i].contains(target)) {
                this.bring(i);
                return;
            }
        }
    };

    // ---- start-up ------------------------------------------------------------------------

    function findBox(script) {
        for (var el = script.previousElementSibling; el; el = el.previousElementSibling) {
            if (el.classList.contains('velmora-rovanel')) return el;
        }
        var box = document.createElement('div');
        box.className = 'velmora-rovanel';
        script.parentNode.insertBefore(box, script);
        return box;
    }

    function plainMessage(box, text) {
        box.textContent = '';
        var message = element('div', 'tk-message', box);
        message.setAttribute('role', 'status');
        message.textContent = text;
        box.setAttribute('data-state', 'message');
    }

    // Loads every feed; `done(entries, failed)` gets the entries of all, in the order of the
    // settings, and whether any feed failed. It may be called before this returns.
    function loadFeeds(settings, settingsUrl, scriptUrl, done) {
        var feeds = settings.feeds;
        var results = new Array(feeds.length);
        var pending = feeds.length;
        var failures = 0;
        if (pending === 0) {
            done([], false);
            return;
        }
        feeds.forEach(function (feed, index) {
            var place;
            try {
                place = feedLocation(feed, settingsUrl, scriptUrl, settings.snapshots);
            } catch (e) {
                place = null;
            }
            function settle(entries) {
                results[index] = entries;
                if (--pending > 0) return;
                done([].concat.apply([], results), failures > 0);
            }
            if (!place) {
                failures++;
                settle([]);
                return;
            }
            var retries = 0;
            var load = function () { loadXml(place.url, place.viaLoader, read); };
            var read = function (error, doc) {
                if (error && error.retryAfterMs && place.viaLoader && retries++ < BUSY_RETRIES) {
                    window.setTimeout(load, error.retryAfterMs);
                    return;
                }
                var entries = [];
                if (!error) {
                    try {
                        entries = readEntries(doc, place.base);
                    } catch (e) {
                        error = e;
                    }
                }
                if (error) failures++;
                settle(entries);
            };
            load();
        });
    }

    function run(script) {
        ensureStyle();
        var box = findBox(script);
        var name = script.getAttribute('data-settings');
        if (!name) {
            plainMessage(box, TEXTS.noSettings);
            return;
        }
        var settingsUrl = new URL(name, document.baseURI).href;
        var scriptUrl = new URL(script.getAttribute('src') || '', document.baseURI).href;
        plainMessage(box, TEXTS.loading);
        box.setAttribute('data-state', 'loading');
        loadXml(settingsUrl, false, function (error, doc) {
            var settings;
            try {
                if (error) throw error;
                settings = readSettings(doc);
            } catch (e) {
                // Browsers do not let a page opened from disk read the files beside it.
                plainMessage(box, /^file:/i.test(settingsUrl) ? TEXTS.fromDisk : TEXTS.noSettings);
                return;
            }
            // The feeds are on their way while the ticker is drawn and its fonts measured.
            var ticker = new Ticker(box, settings, settingsUrl);
            var arrived = null;
            var deliver = function (entries, failed) {
                if (!ticker.viewport) {
                    arrived = [entries, failed];
                } else if (entries.length === 0 && failed) {
                    ticker.showMessage(TEXTS.noFeed);
                } else {
                    ticker.show(entries);
                }
            };
            loadFeeds(settings, settingsUrl, scriptUrl, deliver);
            ticker.build();
            ticker.measureFonts();
            if (arrived) deliver(arrived[0], arrived[1]);
            if (window.matchMedia) {
                var query = window.matchMedia('(prefers-reduced-motion: reduce)');
                var redraw = function () { if (ticker.entries.length) ticker.show(ticker.entries); };
                if (query.addEventListener) query.addEventListener('change', redraw);
            }
        });
    }

    var script = document.currentScript;
    if (script) run(script);
})();
