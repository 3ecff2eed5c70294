// Has Chromium collect each form's controls while the page is parsed, so that
// its walks over a form end at the parser's position (see FormListScript.h).
// Looks for new forms whenever the parser lets a timer run, and once more
// before DOMContentLoaded's other work. A form is taken when something
// follows it, so that its controls are in. The form is touched only through
// the prototypes' getters: a property read on a form's own object first asks
// for a control of that name, which makes Chromium keep a list of the form's
// controls up to date on every later insertion into the page.
(function () {
    var nextSibling = Object.getOwnPropertyDescriptor(Node.prototype, 'nextSibling').get;
    var controlCount = Object.getOwnPropertyDescriptor(HTMLFormElement.prototype, 'length').get;
    var taken = 0;
    function takeEndedForms() {
        var forms = document.querySelectorAll('form');
        var parsing = document.readyState === 'loading';
        for (; taken < forms.length; ++taken) {
            if (parsing && !nextSibling.call(forms[taken]))
                break;
            controlCount.call(forms[taken]);
        }
        if (parsing)
            setTimeout(takeEndedForms, 20);
    }
    takeEndedForms();
    document.addEventListener('DOMContentLoaded', takeEndedForms, true);
})();
