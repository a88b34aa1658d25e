#include "contour/isolines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace vizire::contour {
namespace {

// Where the level crosses the edge between two corners, reckoned from the lower-numbered one, so that the two
// triangles of an edge find the same point.
PointXY crossing(const Mesh& mesh, std::uint32_t a, std::uint32_t b, double level) {
  if (a > b) std::swap(a, b);
  const Vertex &p = mesh.vertices[a], &q = mesh.vertices[b];
  const double share = (level - p.z) / (q.z - p.z);
  return {p.x + (q.x - p.x) * share, p.y + (q.y - p.y) * share};
}

std::uint64_t edgeKey(std::uint32_t a, std::uint32_t b) {
  return a < b ? std::uint64_t{a} << 32 | b : std::uint64_t{b} << 32 | a;
}

bool isFinite(const Mesh& mesh, const std::array<std::uint32_t, 3>& t) {
  return std::isfinite(mesh.vertices[t[0]].z) && std::isfinite(mesh.vertices[t[1]].z) &&
         std::isfinite(mesh.vertices[t[2]].z);
}

}  // namespace

std::vector<Polyline> isolines(const Mesh& mesh, double level) {
  // Each crossed edge is a node; each crossed triangle joins two of them.
  std::unordered_map<std::uint64_t, std::uint32_t> nodeOf;
  std::vector<PointXY> points;
  std::vector<std::array<std::uint32_t, 2>> links;  // of each node; none is marked by its own number
  const auto node = [&](std::uint32_t a, std::uint32_t b) {
    const auto [found, isNew] = nodeOf.try_emplace(edgeKey(a, b), static_cast<std::uint32_t>(points.size()));
    if (isNew) {
      points.push_back(crossing(mesh, a, b, level));
      links.push_back({found->second, found->second});
    }
    return found->second;
  };
  const auto link = [&](std::uint32_t from, std::uint32_t to) {
    auto& ends = links[from];
    if (ends[0] == from)
      ends[0] = to;
    else
      ends[1] = to;
  };
  for (const auto& t : mesh.triangles) {
    if (!isFinite(mesh, t)) continue;
    std::uint32_t ends[2], found = 0;
    for (int e = 0; e < 3; ++e) {
      const std::uint32_t a = t[e], b = t[(e + 1) % 3];
      if ((mesh.vertices[a].z >= level) != (mesh.vertices[b].z >= level)) ends[found++] = node(a, b);
    }
    if (found != 2) continue;
    link(ends[0], ends[1]), link(ends[1], ends[0]);
  }

  std::vector<Polyline> lines;
  std::vector<bool> isUsed(points.size(), false);
  const auto walk = [&](std::uint32_t start) {
    Polyline line{points[start]};
    isUsed[start] = true;
    std::uint32_t before = start, at = start;
    for (;;) {
      const auto& ends = links[at];
      // On from where it came; at the start, where a line that ends there has no link, the one it has.
      const std::uint32_t next = ends[0] == before ? ends[1] : ends[0];
      if (next == at) break;
      if (next == start) {
        line.push_back(points[start]);
        break;
      }
      if (isUsed[next]) break;
      line.push_back(points[next]);
      isUsed[next] = true;
      before = at, at = next;
    }
    if (line.size() > 1) lines.push_back(std::move(line));
  };
  // Lines that end at the edge of the mesh first, then the closed ones.
  for (std::uint32_t k = 0; k < points.size(); ++k) {
    if (!isUsed[k] && (links[k][0] == k || links[k][1] == k)) walk(k);
  }
  for (std::uint32_t k = 0; k < points.size(); ++k) {
    if (!isUsed[k]) walk(k);
  }
  return lines;
}

namespace {

// The part of a triangle where z is at least the level; empty if it has no area.
Polyline clippedAbove(const Mesh& mesh, const std::array<std::uint32_t, 3>& t, double level) {
  Polyline piece;
  for (int e = 0; e < 3; ++e) {
    const std::uint32_t a = t[e], b = t[(e + 1) % 3];
    const bool aAbove = mesh.vertices[a].z >= level, bAbove = mesh.vertices[b].z >= level;
    if (aAbove) piece.push_back({mesh.vertices[a].x, mesh.vertices[a].y});
    if (aAbove != bAbove) piece.push_back(crossing(mesh, a, b, level));
  }
  // A corner that only touches the level gives a piece without area. Those with area turn as the triangle does.
  double twiceArea = 0, reach = 0;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const PointXY &p = piece[i], &q = piece[(i + 1) % piece.size()];
    twiceArea += (p.x - piece[0].x) * (q.y - piece[0].y) - (q.x - piece[0].x) * (p.y - piece[0].y);
    reach = std::max({reach, std::abs(p.x - piece[0].x), std::abs(p.y - piece[0].y)});
  }
  if (piece.size() < 3 || !(std::abs(twiceArea) > 1e-9 * reach * reach)) piece.clear();
  return piece;
}

// The regions that hold each triangle, from `first` up to but not including `end`; none for one that is not finite.
// A triangle is held whole from the band of the lowest corner of the triangles about it: the region drawn there
// then covers its neighbours too, and the edges of the regions above blend over that rather than over whatever lies
// beneath the surface.
struct Span {
  static constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t first = none, end = 0;
};

std::vector<Span> regionSpans(const Mesh& mesh, std::span<const double> levels) {
  std::vector<double> lowAbout(mesh.vertices.size(), std::numeric_limits<double>::infinity());
  for (const auto& t : mesh.triangles) {
    if (!isFinite(mesh, t)) continue;
    const double low = std::min({mesh.vertices[t[0]].z, mesh.vertices[t[1]].z, mesh.vertices[t[2]].z});
    for (const std::uint32_t v : t) lowAbout[v] = std::min(lowAbout[v], low);
  }
  std::vector<Span> spans(mesh.triangles.size());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const auto& t = mesh.triangles[i];
    if (!isFinite(mesh, t)) continue;
    const double low = std::min({lowAbout[t[0]], lowAbout[t[1]], lowAbout[t[2]]});
    const double high = std::max({mesh.vertices[t[0]].z, mesh.vertices[t[1]].z, mesh.vertices[t[2]].z});
    // From the region whose band holds that lowest corner to the one whose level the highest reaches.
    const auto first = std::upper_bound(levels.begin(), levels.end(), low);
    const auto last = std::upper_bound(levels.begin(), levels.end(), high);
    spans[i] = {static_cast<std::uint32_t>((first == levels.begin() ? first : first - 1) - levels.begin()),
                static_cast<std::uint32_t>(last - levels.begin())};
  }
  return spans;
}

}  // namespace

std::vector<Polyline> regionAbove(const Mesh& mesh, double level, double coveredFrom) {
  const double levels[] = {level, coveredFrom};
  return regionsAbove(mesh, std::isfinite(coveredFrom) ? std::span(levels) : std::span(levels, 1))[0];
}

std::vector<std::vector<Polyline>> regionsAbove(const Mesh& mesh, std::span<const double> levels) {
  std::vector<std::vector<Polyline>> regions(levels.size());
  const std::vector<Span> spans = regionSpans(mesh, levels);
  for (std::size_t t = 0; t < spans.size(); ++t) {
    for (std::uint32_t k = spans[t].first; k < spans[t].end; ++k) {
      Polyline piece = clippedAbove(mesh, mesh.triangles[t], levels[k]);
      if (!piece.empty()) regions[k].push_back(std::move(piece));
    }
  }
  return regions;
}

std::vector<std::vector<Polyline>> regionOutlines(const Mesh& mesh, std::span<const double> levels) {
  constexpr std::uint32_t none = Span::none;
  const std::size_t count = mesh.triangles.size(), vertices = mesh.vertices.size();
  const std::vector<Span> spans = regionSpans(mesh, levels);
  // The triangle across each edge: the edges are listed under their lower corner, with the higher one.
  std::vector<std::uint32_t> start(vertices + 1, 0);
  for (const auto& corners : mesh.triangles) {
    for (int e = 0; e < 3; ++e) ++start[std::min(corners[e], corners[(e + 1) % 3]) + 1];
  }
  for (std::size_t v = 0; v < vertices; ++v) start[v + 1] += start[v];
  std::vector<std::pair<std::uint32_t, std::uint32_t>> listed(start[vertices]);  // the higher corner, the edge
  {
    std::vector<std::uint32_t> filled(start.begin(), start.end() - 1);
    for (std::size_t t = 0; t < count; ++t) {
      for (int e = 0; e < 3; ++e) {
        const std::uint32_t a = mesh.triangles[t][e], b = mesh.triangles[t][(e + 1) % 3];
        listed[filled[std::min(a, b)]++] = {std::max(a, b), static_cast<std::uint32_t>(3 * t + e)};
      }
    }
  }
  std::vector<std::uint32_t> across(3 * count, none);
  for (std::size_t t = 0; t < count; ++t) {
    for (int e = 0; e < 3; ++e) {
      const std::uint32_t a = mesh.triangles[t][e], b = mesh.triangles[t][(e + 1) % 3], low = std::min(a, b);
      for (std::uint32_t k = start[low]; k < start[low + 1]; ++k) {
        if (listed[k].first == std::max(a, b) && listed[k].second / 3 != t) across[3 * t + e] = listed[k].second / 3;
      }
    }
  }

  // The edges of the pieces that no neighbouring piece of the same region runs back along, each from one point to
  // the next; a point is known by its corner, or by the edge of the mesh that it lies on.
  struct Step {
    std::uint64_t from, to;
    PointXY at;
  };
  std::vector<std::vector<Polyline>> regions(levels.size());
  std::vector<Step> steps;
  std::unordered_map<std::uint64_t, std::uint32_t> firstFrom;
  std::vector<std::uint32_t> nextFrom;
  std::vector<bool> isUsed;
  for (std::size_t k = 0; k < levels.size(); ++k) {
    const double level = levels[k];
    steps.clear();
    for (std::size_t t = 0; t < count; ++t) {
      if (!(spans[t].first <= k && k < spans[t].end)) continue;
      const auto& corners = mesh.triangles[t];
      struct Corner {
        PointXY at;
        std::uint64_t key;
        bool onEdge;  // the step from it runs along the triangle's edge, which `edge` is
        int edge;
      };
      Corner piece[4];
      int size = 0;
      for (int e = 0; e < 3; ++e) {
        const std::uint32_t a = corners[e], b = corners[(e + 1) % 3];
        const bool aAbove = mesh.vertices[a].z >= level, bAbove = mesh.vertices[b].z >= level;
        if (aAbove) piece[size++] = {{mesh.vertices[a].x, mesh.vertices[a].y}, std::uint64_t{a} << 32 | a, true, e};
        if (aAbove != bAbove) piece[size++] = {crossing(mesh, a, b, level), edgeKey(a, b), !aAbove, e};
      }
      if (size < 3) continue;
      for (int i = 0; i < size; ++i) {
        const Corner &p = piece[i], &q = piece[(i + 1) % size];
        if (p.onEdge) {
          const std::uint32_t other = across[3 * t + static_cast<std::size_t>(p.edge)];
          if (other != none && spans[other].first <= k && k < spans[other].end) continue;
        }
        steps.push_back({p.key, q.key, p.at});
      }
    }
    // Joined into outlines, following the steps from each point on.
    firstFrom.clear();
    nextFrom.assign(steps.size(), none);
    for (std::uint32_t s = 0; s < steps.size(); ++s) {
      const auto [found, isNew] = firstFrom.try_emplace(steps[s].from, s);
      if (!isNew) nextFrom[s] = found->second, found->second = s;
    }
    isUsed.assign(steps.size(), false);
    for (std::uint32_t s = 0; s < steps.size(); ++s) {
      if (isUsed[s]) continue;
      Polyline outline;
      for (std::uint32_t at = s; at != none;) {
        isUsed[at] = true;
        outline.push_back(steps[at].at);
        if (steps[at].to == steps[s].from) break;
        const auto found = firstFrom.find(steps[at].to);
        std::uint32_t next = found == firstFrom.end() ? none : found->second;
        while (next != none && isUsed[next]) next = nextFrom[next];
        at = next;
      }
      outline.push_back(outline.front());
      if (outline.size() > 3) regions[k].push_back(std::move(outline));
    }
  }
  return regions;
}

}  // namespace vizire::contour
