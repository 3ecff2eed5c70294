// The question map's view of a paper and the paper's keys: see PaperAssist.h.
(function () {
    if (window.tikoraPaper)
        return;
    var titles = [];
    var spans = document.getElementsByTagName('span');
    for (var i = 0; i < spans.length; i++) {
        var m = /^T(\d+)_(\d+)$/.exec(spans[i].id);
        if (m && m[1] === m[2])
            titles.push({ span: spans[i], key: m[1] });
    }
    if (titles.length === 0)
        return;
    var indexOf = {};
    titles.forEach(function (t, i) { if (!(t.key in indexOf)) indexOf[t.key] = i; });
    var flags = {};
    var chosen = -1;
    var dirty = true;

    var style = document.createElement('style');
    style.textContent =
        '.tikora-flag::before { content: "【标记】"; color: #d00000; font-weight: bold; }' +
        '.tikora-current { outline: 2px dashed #5a8fd0; outline-offset: 2px; }';
    (document.head || document.documentElement).appendChild(style);

    function inputsOf(i) {
        var key = titles[i].key;
        return document.getElementsByName(key + '_' + key);
    }
    function options(i) {
        return Array.prototype.filter.call(inputsOf(i), function (e) {
            return e.type === 'radio' || e.type === 'checkbox';
        });
    }
    // Every answer of the page in one pass over its inputs.
    function answeredNames() {
        var answered = {};
        var inputs = document.querySelectorAll('input, textarea');
        for (var i = 0; i < inputs.length; i++) {
            var e = inputs[i];
            if (e.type === 'hidden')
                continue;
            var given = (e.type === 'radio' || e.type === 'checkbox') ? e.checked
                                                                       : e.value.trim() !== '';
            if (given)
                answered[e.name] = true;
        }
        return answered;
    }
    function visible(i) {
        var r = titles[i].span.getBoundingClientRect();
        return r.bottom > 0 && r.top < window.innerHeight;
    }
    // The first question whose title reaches into the view: titles stand in page order.
    function firstInView() {
        var lo = 0, hi = titles.length - 1;
        while (lo < hi) {
            var mid = (lo + hi) >> 1;
            if (titles[mid].span.getBoundingClientRect().bottom > 0)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    }
    function choose(i) {
        if (chosen >= 0)
            titles[chosen].span.classList.remove('tikora-current');
        chosen = i;
        if (i >= 0)
            titles[i].span.classList.add('tikora-current');
    }
    function questionOf(target) {
        for (var e = target; e && e !== document.body; e = e.parentElement) {
            var m = /^(\d+)_\1$/.exec(e.name || '') || /^(\d+)\//.exec(e.htmlFor || '') ||
                    /^T(\d+)_\1$/.exec(e.id || '');
            if (m && m[1] in indexOf)
                return indexOf[m[1]];
        }
        return -1;
    }
    function editing(target) {
        if (!target)
            return false;
        if (target.isContentEditable || target.tagName === 'TEXTAREA' || target.tagName === 'SELECT')
            return true;
        return target.tagName === 'INPUT' && target.type !== 'radio' && target.type !== 'checkbox';
    }

    var paper = {
        layout: function () {
            return titles.map(function (t, i) {
                var m = /^\s*(\d+)\./.exec(t.span.textContent);
                return m ? Number(m[1]) : i + 1;
            });
        },
        states: function () {
            var answered = answeredNames();
            var out = '';
            for (var i = 0; i < titles.length; i++) {
                var key = titles[i].key;
                out += String((answered[key + '_' + key] ? 1 : 0) + (flags[i] ? 2 : 0));
            }
            return out;
        },
        snapshot: function () {
            return { numbers: paper.layout(),
                     questions: titles.map(function (t) { return Number(t.key); }),
                     states: paper.states() };
        },
        poll: function () {
            if (!dirty)
                return null;
            dirty = false;
            return paper.states();
        },
        touch: function () { dirty = true; },
        current: function () {
            if (chosen >= 0 && visible(chosen))
                return chosen;
            return firstInView();
        },
        go: function (i) {
            if (i < 0 || i >= titles.length)
                return -1;
            choose(i);
            titles[i].span.scrollIntoView({ block: 'start' });
            return i;
        },
        move: function (step) {
            return paper.go(Math.max(0, Math.min(titles.length - 1, paper.current() + step)));
        },
        flag: function (i) {
            if (i < 0)
                i = paper.current();
            flags[i] = !flags[i];
            titles[i].span.classList.toggle('tikora-flag', !!flags[i]);
            dirty = true;
            return !!flags[i];
        },
        tick: function (option) {
            var i = paper.current();
            var choices = options(i);
            if (option >= choices.length || choices[option].disabled)
                return false;
            choose(i);
            choices[option].click();
            dirty = true;
            return true;
        }
    };
    window.tikoraPaper = paper;

    document.addEventListener('change', function () { dirty = true; }, true);
    document.addEventListener('input', function () { dirty = true; }, true);
    document.addEventListener('click', function (e) {
        var i = questionOf(e.target);
        if (i >= 0)
            choose(i);
    }, true);
    document.addEventListener('keydown', function (e) {
        if (e.altKey || e.metaKey || editing(e.target))
            return;
        var k = e.key;
        var handled = true;
        if (e.ctrlKey) {
            if (k === 'ArrowDown' || k === 'ArrowRight')
                paper.move(1);
            else if (k === 'ArrowUp' || k === 'ArrowLeft')
                paper.move(-1);
            else
                handled = false;
        } else if (/^[a-hA-H]$/.test(k)) {
            paper.tick(k.toUpperCase().charCodeAt(0) - 65);
        } else if (/^[1-8]$/.test(k)) {
            paper.tick(Number(k) - 1);
        } else if (k === 'j' || k === 'J') {
            paper.move(1);
        } else if (k === 'k' || k === 'K') {
            paper.move(-1);
        } else if (k === 'm' || k === 'M') {
            paper.flag(-1);
        } else {
            handled = false;
        }
        if (handled)
            e.preventDefault();
    }, true);
})();
