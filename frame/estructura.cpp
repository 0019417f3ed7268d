// The frame model: creation of a bar, bar geometry, bar groups, the searches over the model and
// the index of the places of a node table.

#include "frame/estructura.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Side of the cells of the node index [m]. Far larger than the tolerance, so that the points
// within the tolerance of a bar end lie in one cell per axis, or two near a cell's face; far smaller
// than the distance between two nodes of a frame, so that a cell holds one node or very few.
constexpr double LadoCeldaNudos = 1e-4;
// Cell numbers are kept within ±2^60: coordinates beyond (or infinite) share the outermost cells,
// which keeps the search right, only slower there. A coordinate that is not a number goes to the
// lowest cell; it matches nothing anyway.
constexpr double CeldaExtrema = 1152921504606846976.0;  // 2^60

std::int64_t celda_eje(double v) {
  const double q = std::floor(v / LadoCeldaNudos);
  if (!(q > -CeldaExtrema)) return -static_cast<std::int64_t>(CeldaExtrema);
  if (q > CeldaExtrema) return static_cast<std::int64_t>(CeldaExtrema);
  return static_cast<std::int64_t>(q);
}

bool coinciden(const TNudo& a, double x, double y, double z) {
  return std::fabs(a.X - x) < ToleranciaNudo && std::fabs(a.Y - y) < ToleranciaNudo &&
         std::fabs(a.Z - z) < ToleranciaNudo;
}

// Direction angle of the vector (dx, dz) in the XZ plane, from +X towards +Z, in [0, 2π).
double angulo_xz(double dx, double dz) {
  if (dz == 0.0) return dx >= 0.0 ? 0.0 : std::numbers::pi;
  if (dx == 0.0) return dz > 0.0 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
  const double a = std::atan(std::fabs(dz / dx));
  if (dx > 0.0) return dz > 0.0 ? a : 2.0 * std::numbers::pi - a;
  return dz > 0.0 ? std::numbers::pi - a : std::numbers::pi + a;
}

double angulo_barra(const TBarra& b) {
  return angulo_xz(b.NudoF.X - b.NudoI.X, b.NudoF.Z - b.NudoI.Z);
}

// Closes group `g` with the second end of bar `b`.
void cierra_grupo(TBarrasAlfa& g, const TBarra& b) {
  g.XFin = b.NudoF.X;
  g.YFin = b.NudoF.Y;
  g.ZFin = b.NudoF.Z;
}

// Opens a group with bar number `numero` alone.
TBarrasAlfa abre_grupo(std::int32_t numero, const TBarra& b) {
  TBarrasAlfa g;
  g.NumBarrasGrupo = 1;
  g.BarrasGrupo.push_back(numero);
  g.AlfaGrupo = angulo_barra(b);
  g.XIni = b.NudoI.X;
  g.YIni = b.NudoI.Y;
  g.ZIni = b.NudoI.Z;
  return g;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TBarra

void TBarra::Inicializa(bool matrices_elemento) {
  NudoI = TNudo();
  NudoF = TNudo();
  for (TMatriz* m : {&K11, &K12, &K21, &K22, &K11G, &K12G, &K21G, &K22G, &MatrizGiro, &MatrizGiroT})
    if (matrices_elemento)
      dimensiona_matriz(*m, 6, 6, 0.0);
    else
      *m = TMatriz();
  for (TMatriz* m : {&CargasEquivalentes, &CargasEquivalentesG, &Esfuerzos})
    dimensiona_matriz(*m, 12, 1, 0.0);
  for (TMatriz* m : {&RigidezLocal, &MatrizGiro12})
    if (matrices_elemento)
      dimensiona_matriz(*m, 12, 12, 0.0);
    else
      *m = TMatriz();
  RigidezUniones.assign(12, RigidezInfinita);
}

void EjesLocales(double dx, double dy, double dz, TTresReales& eje_x, TTresReales& eje_y,
                 TTresReales& eje_z) {
  const double longitud = std::sqrt(dx * dx + dy * dy + dz * dz);
  eje_x[0] = dx / longitud;
  eje_x[1] = dy / longitud;
  eje_x[2] = dz / longitud;

  // Local y is horizontal, normal to the bar; a bar along Z takes global Y.
  const double h = std::sqrt(dx * dx + dy * dy);
  if (h <= 1e-7) {
    eje_y[0] = 0.0;
    eje_y[1] = 1.0;
    eje_y[2] = 0.0;
  } else {
    eje_y[0] = -dy / h;
    eje_y[1] = dx / h;
    eje_y[2] = 0.0;
  }

  // Local z = bar direction × local y (unnormalised w = (dx, dy, dz) × (-dy, dx, 0)).
  const double wx = -dx * dz, wy = -dy * dz, wz = dx * dx + dy * dy;
  const double w = std::sqrt(wx * wx + wy * wy + wz * wz);
  if (w <= 1e-7) {
    eje_z[0] = dz > 0.0 ? -1.0 : 1.0;
    eje_z[1] = 0.0;
    eje_z[2] = 0.0;
  } else {
    eje_z[0] = wx / w;
    eje_z[1] = wy / w;
    eje_z[2] = wz / w;
  }
}

void TBarra::CalculaGeometria() {
  const double dx = NudoF.X - NudoI.X;
  const double dy = NudoF.Y - NudoI.Y;
  const double dz = NudoF.Z - NudoI.Z;

  Alfa = angulo_xz(dx, dz);

  Longitud = std::sqrt(dx * dx + dy * dy + dz * dz);
  EjesLocales(dx, dy, dz, EjeX, EjeY, EjeZ);
}

// ---------------------------------------------------------------------------------------------
// TEstructura: searches and groups

bool TEstructura::BuscaNudoPorCoordenadas(double x, double y, double z, double tolerancia,
                                          std::int32_t& indice) const {
  const std::int32_t n = std::min<std::int32_t>(NumNudos, Nudos.longitud());
  for (std::int32_t i = 0; i < n; ++i) {
    const TNudo& nudo = Nudos[i];
    const double d = std::sqrt((nudo.X - x) * (nudo.X - x) + (nudo.Y - y) * (nudo.Y - y) +
                               (nudo.Z - z) * (nudo.Z - z));
    if (d < tolerancia) {
      indice = i;
      return true;
    }
  }
  indice = NumNudos;
  return false;
}

int TEstructura::BuscaBarrasDelNudo(std::int32_t nudo, Arreglo<std::int32_t>& barras,
                                    Arreglo<bool>& es_inicial) const {
  barras.clear();
  es_inicial.clear();
  const std::int32_t n = std::min<std::int32_t>(NumBarras, Barras.longitud());
  for (std::int32_t i = 0; i < n; ++i) {
    if (Barras[i].NudoI.Numero == nudo) {
      barras.push_back(i);
      es_inicial.push_back(true);
    }
    if (Barras[i].NudoF.Numero == nudo) {
      barras.push_back(i);
      es_inicial.push_back(false);
    }
  }
  return barras.longitud();
}

std::int32_t TEstructura::BuscaBarraConNudo(std::int32_t nudo, std::int32_t desde,
                                            bool& es_inicial) const {
  const std::int32_t n = std::min<std::int32_t>(NumBarras, Barras.longitud());
  for (std::int32_t i = std::max<std::int32_t>(desde, 0); i < n; ++i) {
    if (Barras[i].NudoI.Numero == nudo) {
      es_inicial = true;
      return i;
    }
    if (Barras[i].NudoF.Numero == nudo) {
      es_inicial = false;
      return i;
    }
  }
  return -1;
}

void TEstructura::AgrupaBarrasAlfa() {
  Grupos.clear();
  NumGrupos = 0;
  const std::int32_t n = std::min<std::int32_t>(NumBarras, Barras.longitud());
  if (n < 1) return;  // no bar, no group

  Grupos.push_back(abre_grupo(1, Barras[0]));
  for (std::int32_t k = 1; k < n; ++k) {
    const TBarra& barra = Barras[k];
    TBarrasAlfa& ultimo = Grupos.back();
    // Only the bar order and the angles decide, not whether the bars share a node.
    if (std::fabs(angulo_barra(barra) - ultimo.AlfaGrupo) < 1e-5) {
      ultimo.BarrasGrupo.push_back(k + 1);
      ultimo.NumBarrasGrupo = ultimo.BarrasGrupo.longitud();
    } else {
      cierra_grupo(ultimo, Barras[k - 1]);
      Grupos.push_back(abre_grupo(k + 1, barra));
    }
  }
  cierra_grupo(Grupos.back(), Barras[n - 1]);
  NumGrupos = Grupos.longitud();
}

std::int32_t TEstructura::BuscaGrupoDeBarra(std::int32_t barra) const {
  const std::int32_t n = std::min<std::int32_t>(NumGrupos, Grupos.longitud());
  for (std::int32_t g = 0; g < n; ++g)
    for (std::int32_t b : Grupos[g].BarrasGrupo)
      if (b == barra) return g + 1;
  return NumGrupos + 1;
}

void TEstructura::BuscaPosicionEnGrupo(std::int32_t nudo, std::int32_t& grupo,
                                       double& abscisa) const {
  grupo = 0;
  abscisa = 0.0;
  const std::int32_t n = std::min<std::int32_t>(NumGrupos, Grupos.longitud());
  for (std::int32_t g = 0; g < n; ++g) {
    const TBarrasAlfa& grupo_barras = Grupos[g];
    for (std::int32_t numero : grupo_barras.BarrasGrupo) {
      // A group listing a bar that is not in the model is skipped rather than read past the end.
      if (numero < 1 || numero > Barras.longitud()) continue;
      const TBarra& b = Barras[numero - 1];
      const TNudo* extremo = nullptr;
      if (b.NudoI.Numero == nudo)
        extremo = &b.NudoI;
      else if (b.NudoF.Numero == nudo)
        extremo = &b.NudoF;
      if (extremo != nullptr) {
        grupo = g + 1;
        // Distance in the XZ plane: Y plays no part.
        const double ddx = extremo->X - grupo_barras.XIni;
        const double ddz = extremo->Z - grupo_barras.ZIni;
        abscisa = std::sqrt(ddx * ddx + ddz * ddz);
        return;
      }
    }
  }
}

void TEstructura::BorraCargas() {
  for (TBarra& b : Barras) {
    // The loads are dropped; the array keeps its length until the next load is added.
    for (TCargaP& c : b.Cargas) c = TCargaP();
    b.NumCargas = 0;
  }
}

// ---------------------------------------------------------------------------------------------
// Index of the places of a node table

std::size_t IndiceNudos::HashCelda::operator()(const Celda& c) const noexcept {
  const std::hash<std::int64_t> h;
  std::size_t v = h(c.i);
  v = v * 0x9E3779B97F4A7C15ULL + h(c.j);
  v = v * 0x9E3779B97F4A7C15ULL + h(c.k);
  return v ^ (v >> 29);
}

IndiceNudos::Celda IndiceNudos::CeldaDe(double x, double y, double z) {
  return Celda{celda_eje(x), celda_eje(y), celda_eje(z)};
}

void IndiceNudos::Vacia() {
  // Its memory goes too: the table of a model that is let go may have been large.
  decltype(ultimo_)().swap(ultimo_);
  std::vector<std::int32_t>().swap(siguiente_);
}

void IndiceNudos::TomaNudos(const std::vector<TNudo>& nudos) {
  if (nudos.size() < siguiente_.size()) Vacia();
  for (std::size_t n = siguiente_.size(); n < nudos.size(); ++n) {
    const TNudo& nudo = nudos[n];
    auto [celda, nueva] = ultimo_.try_emplace(CeldaDe(nudo.X, nudo.Y, nudo.Z), -1);
    siguiente_.push_back(celda->second);
    celda->second = static_cast<std::int32_t>(n);
  }
}

std::int32_t IndiceNudos::Busca(const std::vector<TNudo>& nudos, double x, double y, double z) {
  TomaNudos(nudos);
  // A node within the tolerance lies between x - 2·tolerance and x + 2·tolerance however the
  // differences round, and the cell of a coordinate grows with it: the cells of those two bounds
  // hold every candidate.
  constexpr double margen = 2.0 * ToleranciaNudo;
  const Celda desde = CeldaDe(x - margen, y - margen, z - margen);
  const Celda hasta = CeldaDe(x + margen, y + margen, z + margen);
  std::int32_t primero = -1;
  for (std::int64_t i = desde.i; i <= hasta.i; ++i)
    for (std::int64_t j = desde.j; j <= hasta.j; ++j)
      for (std::int64_t k = desde.k; k <= hasta.k; ++k) {
        const auto celda = ultimo_.find(Celda{i, j, k});
        if (celda == ultimo_.end()) continue;
        for (std::int32_t n = celda->second; n >= 0; n = siguiente_[static_cast<std::size_t>(n)])
          if ((primero < 0 || n < primero) && coinciden(nudos[static_cast<std::size_t>(n)], x, y, z))
            primero = n;
      }
  return primero;
}
