#pragma once

#include <stdexcept>
#include <string>

namespace tobrins::platform::engine {

// A view could not bind to a part of its tree: a child path that is not there, or a child without
// the component the view needs. The message names the view (its template), the path and what is
// missing, e.g. "View 'ShopPopup': no child 'Panel/Title' ('Panel' has no child 'Title')".
class ViewBindingError : public std::runtime_error {
public:
    ViewBindingError(std::string view, std::string path, std::string component, const std::string& message);

    const std::string& View() const { return view_; }
    const std::string& Path() const { return path_; }
    // The readable type name of the missing component; empty when the child itself is missing.
    const std::string& Component() const { return component_; }

private:
    std::string view_;
    std::string path_;
    std::string component_;
};

}  // namespace tobrins::platform::engine
