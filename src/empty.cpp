// Stands in for a library folder that has no sources of its own yet.
namespace qd_empty_library {}
