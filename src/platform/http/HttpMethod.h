/*
 * The verbs a request can carry; HttpRequest starts out as Get.
 */
#pragma once

namespace tobrins::platform::http {

enum class HttpMethod { Get, Post };

}  // namespace tobrins::platform::http
