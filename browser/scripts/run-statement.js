// The body of a function of (statement): runs the statement as global code
// (indirect eval), as if the page had it in a script block. Whatever it
// throws comes back as a marked result.
try {
    return { ok: true, value: (0, eval)(statement) };
} catch (e) {
    return { ok: false, kind: e && e.name, error: String(e && e.message) };
}
