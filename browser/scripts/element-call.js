// The start of a call on elements, after the lookup's functions: `keys` are
// the ids or names the call looks up, each with find(key). Only the names
// asked for are indexed, in one walk over the named elements.
var wanted = new Set(keys);
var named = indexNames(document.querySelectorAll('[name]'), function (name) {
    return wanted.has(name);
});
function find(key) {
    return findElement(named, key);
}
