#pragma once

#include <QObject>
#include <QPointer>

class TBrowserHost;

// A container attached to one browser host. It hands the host's pages nothing
// of the program: while it is attached, page script finds no `external` of ours.
// The attachment lasts until the container or the host goes, whichever is first;
// the container is owned by whoever creates it (or by `parent`).
class TNulWBContainer : public QObject {
    Q_OBJECT
public:
    // `hostedBrowser` must be given: an empty one is a programming error.
    explicit TNulWBContainer(TBrowserHost* hostedBrowser, QObject* parent = nullptr);
    // Detaches: the host's pages loaded afterwards get no `external`.
    ~TNulWBContainer() override;
    Q_DISABLE_COPY_MOVE(TNulWBContainer)

    TBrowserHost* HostedBrowser() const { return fHostedBrowser; }

private:
    QPointer<TBrowserHost> fHostedBrowser;
};
