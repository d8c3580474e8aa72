#pragma once

#include "platform/codec/Xml.h"
#include "platform/core/Handler.h"
#include "util/content/clip/DisplayLoader.h"

/// One-shot loads by absolute address, without queue, cache or retry. Each callback first receives whether the load
/// succeeded; after a failure the content is empty.
namespace mq::LoadUtil {

/// A text that is not XML counts as a failure.
void loadXML(const std::string& url, const Handler<bool, const codec::XmlElement&>& callback);

/// `onError` receives the message of a failure, before the callback runs.
void loadText(const std::string& url, const Handler<bool, const std::string&>& callback,
              const Handler<const std::string&>& onError = {});

/// A picture or a clip library.
void loadClip(const std::string& url, const Handler<bool, const Ref<DisplayLoader>&>& callback, bool stopOnInit = true,
              const Handler<double>& progressCallback = {});

} // namespace mq::LoadUtil
