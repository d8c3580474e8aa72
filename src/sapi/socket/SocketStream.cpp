#include "sapi/socket/SocketStream.h"

namespace mq::sapi {

namespace {

class TcpStream final : public SocketStream {
public:
    void connect(const std::string& host, int port, int timeoutMs) override { _tcp->connect(host, port, timeoutMs); }
    void close() override { _tcp->close(); }
    bool connected() const override { return _tcp->connected(); }
    void write(ByteView bytes) override { _tcp->write(bytes); }
    ByteView buffered() const override { return _tcp->buffered(); }
    Bytes read(std::size_t count) override { return _tcp->read(count); }
    void expectData() override { _tcp->expectData(); }
    void expectNoData() override { _tcp->expectNoData(); }

private:
    void init() override
    {
        _tcp->onConnect.addHandler({this, [this] { onConnect.send(); }});
        _tcp->onData.addHandler({this, [this] { onData.send(); }});
        _tcp->onClose.addHandler({this, [this] { onClose.send(); }});
        _tcp->onError.addHandler({this, [this](const net::NetError& error) { onError.send(error); }});
    }

    Ref<net::TcpSocket> _tcp = create<net::TcpSocket>();
};

} // namespace

Ref<SocketStream> createTcpStream()
{
    return create<TcpStream>();
}

} // namespace mq::sapi
