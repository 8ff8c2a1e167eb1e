#pragma once

#include <filesystem>
#include <string_view>

namespace vantori {

// Product settings: fixed values of the build, never read from a file or the environment.
inline constexpr std::string_view APP_NAME = "VANTORI";
inline constexpr std::string_view APP_VERSION = "3.3.4";
inline constexpr std::string_view PRODUCT_BRAND = "Orvalis";
inline constexpr std::string_view PRODUCT_SCOPE = "WASSCE for School Candidates, Nigeria";
inline constexpr std::string_view PRODUCT_OWNER = "Tolulope Adeyemi";
inline constexpr std::string_view DEVELOPER_MENTOR = "Chinedu Okafor";
inline constexpr std::string_view CONTACT_PHONE = "09012345678";
inline constexpr std::string_view CONTACT_PHONE_URI = "+2349012345678";
inline constexpr std::string_view CONTACT_EMAIL = "support@orvalis.example";

// Resource folders and files, relative to the resource root.
inline constexpr std::string_view CONTENT_DIR = "content";
inline constexpr std::string_view V2_CATALOGUE_DIR = "content/engine_v2";
inline constexpr std::string_view ALPHA_DATA_DIR = "content/legacy_alpha";
inline constexpr std::string_view CONTENT_PACKS_DIR = "content/packs_v2";
inline constexpr std::string_view QUESTION_STRUCTURE_FILE = "content/engine_v2/waec_question_structure.json";
inline constexpr std::string_view ASSET_DIR = "assets";

inline constexpr std::string_view USER_DATA_FOLDER_NAME = "VANTORI";

// The folder that holds `content` and `assets`. An installed build keeps them in a share folder
// beside its bin folder; run from the development tree, it is the tree's root (the folder with `app`).
std::filesystem::path resource_root();

// resource_root() joined with `relative`.
std::filesystem::path resource_path(std::string_view relative = {});

// The per-user data folder, created with its parents if missing. Throws std::filesystem::filesystem_error
// when it cannot be created.
std::filesystem::path user_data_dir();

// Path of the running executable; empty when the system cannot tell.
std::filesystem::path executable_path();

} // namespace vantori
