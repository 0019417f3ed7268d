// Section-forces restart file and cracked-section analysis.

#include "vasmo/engine/fisuracion_vasmo.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/anadidos_vasmo.hpp"
#include "vasmo/engine/calculo_en_curso_vasmo.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/trapecios_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

constexpr double kToleranciaFuerzas = 0.001;  // t and m·t
constexpr double kCurvaturaNula = 1e-15;
constexpr double kProfundidadSinFisura = 100000.0;

// The section in the solver's units (m, m², m⁴, t/m²), read once per solution.
struct nivel_solver {
  double b_sup, b_inf, h;
};
struct parte_solver {
  double superior = 0.0;
  double inferior = 0.0;
  double n = 0.0;  // modulus / Eref
  std::vector<nivel_solver> niveles;
};
struct seccion_solver {
  double Eref = 0.0;
  double yref = 0.0;
  double eps_cr = 0.0;
  double superior = 0.0;  // smallest top depth of the concrete
  double inferior = 0.0;  // greatest bottom depth of the concrete
  std::vector<parte_solver> partes;
  // Homogenised sums of the steel and tendons about yref: they do not crack.
  double A = 0.0, S = 0.0, I = 0.0;
};

// Adds an area, first and second moment weighted by n: the whole lumped at depth y plus its own
// second moment.
void suma_puntual(seccion_solver& s, double n, double area, double y, double inercia_propia) {
  const double d = y - s.yref;
  s.A += n * area;
  s.S += n * area * d;
  s.I += n * (area * d * d + inercia_propia);
}

seccion_solver prepara_seccion(double Eref, double Ep, double ft, double yref,
                               const seccion_tipo& tipo, const seccion_barra& barra,
                               const TablaFija<double, 1, kMaxPartesHormigon>& modulos) {
  seccion_solver s;
  s.Eref = Eref * 10.0;
  s.yref = yref / 100.0;
  const double E1 = modulos[1] * 10.0;
  s.eps_cr = (ft * 10.0) / E1;
  bool primera = true;
  for (int k = 1; k <= tipo.num_partes; ++k) {
    const parte_hormigon& p = tipo.partes[k];
    parte_solver ps;
    ps.n = modulos[k] * 10.0 / s.Eref;
    ps.superior = p.ordenada_superior / 100.0;
    double y = ps.superior;
    for (int l = 1; l <= p.niveles; ++l) {
      nivel_solver nv{p.ancho_superior[l] / 100.0, p.ancho_inferior[l] / 100.0,
                      p.altura[l] / 100.0};
      y += nv.h;
      ps.niveles.push_back(nv);
    }
    ps.inferior = y;
    s.superior = primera ? ps.superior : std::min(s.superior, ps.superior);
    s.inferior = primera ? ps.inferior : std::max(s.inferior, ps.inferior);
    primera = false;
    s.partes.push_back(std::move(ps));
  }
  if (tipo.num_perfiles >= 1) {
    const parte_acero_estructural& a = tipo.perfil;
    suma_puntual(s, tipo.modulo_acero_estructural * 10.0 / s.Eref, a.area * 1e-4, a.y / 100.0,
                 a.inercia * 1e-8);
  }
  for (int c = 1; c <= tipo.num_capas; ++c) {
    const capa_acero_pasivo& capa = tipo.capas[c];
    suma_puntual(s, tipo.modulo_acero_pasivo * 10.0 / s.Eref, capa.area * 1e-4, capa.y / 100.0,
                 0.0);
  }
  for (int f = 1; f <= barra.familias; ++f) {
    const familia_en_seccion& fam = barra.familia[f];
    suma_puntual(s, Ep * 10.0 / s.Eref, fam.Ap * 1e-4, fam.ordenada / 100.0, 0.0);
  }
  return s;
}

// Homogenised area, first and second moment about yref of the concrete between the depths
// desde and hasta (each level cut there, its width interpolated linearly).
void suma_hormigon(const seccion_solver& s, double desde, double hasta, double& A, double& S,
                   double& I) {
  for (const parte_solver& p : s.partes) {
    double a = 0.0, m = 0.0, in = 0.0;
    double arriba = p.superior;
    for (const nivel_solver& nv : p.niveles) {
      const double abajo = arriba + nv.h;
      const double y1 = std::max(arriba, desde);
      const double y2 = std::min(abajo, hasta);
      if (y2 > y1 && nv.h > 0.0) {
        const double pendiente = (nv.b_inf - nv.b_sup) / nv.h;
        const double b1 = nv.b_sup + pendiente * (y1 - arriba);
        const double b2 = nv.b_sup + pendiente * (y2 - arriba);
        if (b1 + b2 > 0.0) {
          const double h = y2 - y1;
          const double dist = y1 - s.yref;
          a += calcula_area_trapecio(b1, b2, h);
          m += calcula_momento_estatico_trapecio(b1, b2, h, dist);
          in += calcula_inercia_trapecio(b1, b2, h, dist);
        }
      }
      arriba = abajo;
    }
    A += p.n * a;
    S += p.n * m;
    I += p.n * in;
  }
}

// The forces of a strain plane. With χ < 0 the uncracked concrete is the part below the cracking
// line: the same sums as turning the section upside down, without moving it.
esfuerzos_plano_fisurado esfuerzos(const seccion_solver& s, double eps0, double chi) {
  esfuerzos_plano_fisurado r;
  const bool recta = std::fabs(chi) <= kCurvaturaNula;
  const double x = recta ? kProfundidadSinFisura : (s.eps_cr - eps0) / chi;
  const double corte = s.yref + x;
  double A = s.A, S = s.S, I = s.I;
  if (recta || chi > 0.0) {
    suma_hormigon(s, -INFINITY, corte, A, S, I);
    r.fisurada = corte < s.inferior;
  } else {
    suma_hormigon(s, corte, INFINITY, A, S, I);
    r.fisurada = corte > s.superior;
  }
  r.N = s.Eref * (eps0 * A + chi * S);
  r.M = s.Eref * (eps0 * S + chi * I);
  r.x = corte;
  return r;
}

// Bisection on one unknown of the strain plane (the other fixed) for a target of N or M, from the
// bounds [lo, hi]. False when the bounds do not hold the target between them.
template <class Evalua>
bool biseca(Evalua evalua, double lo, double hi, double objetivo, double& valor) {
  const double f_lo = evalua(lo) - objetivo;
  double f_hi = evalua(hi) - objetivo;
  if (!std::isfinite(f_lo) || !std::isfinite(f_hi)) return false;
  if (f_lo * f_hi > 0.0 && std::min(std::fabs(f_lo), std::fabs(f_hi)) > kToleranciaFuerzas)
    return false;
  for (int k = 1; k <= kMaxIteracionesFisuracion; ++k) {
    valor = 0.5 * (lo + hi);
    const double f = evalua(valor) - objetivo;
    if (f * f_hi > 0.0) {
      hi = valor;
      f_hi = f;
    } else {
      lo = valor;
    }
    if (std::fabs(f) <= kToleranciaFuerzas) break;
  }
  return true;
}

std::string numero_exponente(double x) {
  std::string t = formatea_exponente(x, 4, 4);
  if (t.size() < 12) t.insert(0, 12 - t.size(), ' ');
  return t;
}

}  // namespace

// ---- Restart file ------------------------------------------------------------------------------

namespace {

// The restart file as the run in progress last wrote it: what each field of N, V and M of every
// bar section reads back as (three per section, in file order). While a run goes on nothing else
// writes the file, so the run reads its values from here instead of reading the file whole for
// every section. Kept only when every line reads back field by field: a value wider than its
// field, which runs into the one before it, or one that is not finite leaves the file to be read
// as before.
struct copia_est {
  std::string nombre;  // empty: no copy
  std::vector<double> valores;
};
copia_est CopiaEst;

// The copy of `nombre`, or null.
const copia_est* copia_est_de(const std::string& nombre) {
  if (!calculo_en_curso() || CopiaEst.nombre.empty() || CopiaEst.nombre != nombre) return nullptr;
  return &CopiaEst;
}

// What lee_real gives for a field written right-aligned after another: false when the field
// would not be a word of its own (no blank before it) or is no number.
bool campo_leido(const std::string& campo, double& valor) {
  if (campo.empty() || campo.front() != ' ') return false;
  return convierte_real(recorta(campo), valor);
}

}  // namespace

void olvida_copia_est() {
  CopiaEst.nombre.clear();
  CopiaEst.valores.clear();
  CopiaEst.valores.shrink_to_fit();
}

void actualiza_estado_secciones_est() {
  if (!CalculoFisuracion) return;
  const std::string nombre = TituloObra + ".EST";
  const copia_est* copia = copia_est_de(nombre);
  if (copia != nullptr &&
      copia->valores.size() !=
          3 * static_cast<std::size_t>(kSeccionesPorBarra) * static_cast<std::size_t>(NumBarras))
    copia = nullptr;
  if (copia != nullptr) {
    const std::vector<double>& v = copia->valores;
    for (int s = 1; s <= kSeccionesPorBarra * NumBarras; ++s) {
      const std::size_t k = 3 * static_cast<std::size_t>(s - 1);
      AxilSeccion[s] += v[k];
      CortanteSeccion[s] += v[k + 1];
      MomentoSeccion[s] += v[k + 2];
    }
  } else if (existe_archivo_comun_vasmo(nombre)) {
    TArchivoTexto f;
    abre_lectura_vasmo(f, nombre);
    if (f.abierto()) {
      for (int i = 1; i <= NumBarras; ++i)
        for (int j = 1; j <= kSeccionesPorBarra; ++j) {
          if (j == 1) f.lee_real();  // bar number
          f.lee_real();              // section
          const int s = kSeccionesPorBarra * (i - 1) + j;
          AxilSeccion[s] += f.lee_real();
          CortanteSeccion[s] += f.lee_real();
          MomentoSeccion[s] += f.lee_real();
        }
      f.cierra();
    }
  }
  olvida_copia_est();  // until the new file is whole
  TArchivoTexto f;
  crea_archivo_vasmo(f, nombre);
  if (!f.abierto()) return;
  const auto& axil = std::as_const(AxilSeccion);
  const auto& cortante = std::as_const(CortanteSeccion);
  const auto& momento = std::as_const(MomentoSeccion);
  std::vector<double> valores;
  bool legible = calculo_en_curso();
  if (legible)
    valores.reserve(3 * static_cast<std::size_t>(kSeccionesPorBarra) *
                    static_cast<std::size_t>(std::max(NumBarras, 0)));
  std::string texto;
  for (int i = 1; i <= NumBarras; ++i)
    for (int j = 1; j <= kSeccionesPorBarra; ++j) {
      const int s = kSeccionesPorBarra * (i - 1) + j;
      texto.clear();
      texto += j == 1 ? formatea_fijo(i, 0, 5) : std::string(5, ' ');
      texto += formatea_fijo(j, 0, 5);
      for (const double x : {axil[s], cortante[s], momento[s]}) {
        // A value that fills its ten characters (a moment of -100000 m·t) gets a blank before it,
        // so that it is not read as one number with the field before it.
        std::string campo = formatea_fijo(x, 3, 10);
        if (campo.front() != ' ') campo.insert(0, 1, ' ');
        texto += campo;
        double leido = 0.0;
        if (legible && campo_leido(campo, leido))
          valores.push_back(leido);
        else
          legible = false;
      }
      texto += "\r\n";
      f.escribe(texto);
    }
  f.cierra();
  if (legible) {
    CopiaEst.nombre = nombre;
    CopiaEst.valores = std::move(valores);
  }
}

void lee_esfuerzos_seccion_est(const std::string& extension, int i, int j, double& N, double& V,
                               double& M) {
  N = V = M = 0.0;
  const std::string nombre = TituloObra + extension;
  if (const copia_est* copia = copia_est_de(nombre)) {
    const long long s = static_cast<long long>(kSeccionesPorBarra) * (i - 1) + j;
    if (i >= 1 && j >= 1 && j <= kSeccionesPorBarra &&
        3 * s <= static_cast<long long>(copia->valores.size())) {
      const std::size_t k = 3 * static_cast<std::size_t>(s - 1);
      N = copia->valores[k];
      V = copia->valores[k + 1];
      M = copia->valores[k + 2];
      return;
    }
  }
  TArchivoTexto f;
  abre_lectura_vasmo(f, nombre);
  if (!f.abierto()) return;
  f.salta_lineas(kSeccionesPorBarra * (i - 1));
  f.salta_lineas(j - 1);
  if (j == 1) f.lee_real();
  f.lee_real();
  N = f.lee_real();
  V = f.lee_real();
  M = f.lee_real();
  f.cierra();
}

// ---- Strain plane of a cracked section ---------------------------------------------------------

esfuerzos_plano_fisurado calcula_esfuerzos_seccion_fisurada(
    double eps0, double chi, double Eref, double Ep, double ft, double yref,
    const seccion_tipo& tipo, const seccion_barra& barra,
    const TablaFija<double, 1, kMaxPartesHormigon>& modulos) {
  return esfuerzos(prepara_seccion(Eref, Ep, ft, yref, tipo, barra, modulos), eps0, chi);
}

resultado_plano_fisurado resuelve_plano_deformacion_fisurada(
    double N, double M, double Eref, double Ep, double ft, double yref, const seccion_tipo& tipo,
    const seccion_barra& barra, const TablaFija<double, 1, kMaxPartesHormigon>& modulos) {
  resultado_plano_fisurado r;
  if (N == 0.0 && M == 0.0) {
    r.converge = true;
    return r;
  }
  if (tipo.num_partes < 1 || !(modulos[1] > 0.0) || !(Eref > 0.0)) {
    r.motivo = tipo.num_partes < 1
                   ? "La sección no tiene hormigón: no se puede calcular la sección fisurada."
                   : "El módulo del hormigón de la sección es nulo: no se puede calcular la "
                     "sección fisurada.";
    return r;
  }
  const seccion_solver s = prepara_seccion(Eref, Ep, ft, yref, tipo, barra, modulos);
  // Parts without a level of some area hold no concrete either.
  bool hay_hormigon = false;
  for (const parte_solver& p : s.partes)
    for (const nivel_solver& nv : p.niveles)
      hay_hormigon = hay_hormigon || (nv.h > 0.0 && nv.b_sup + nv.b_inf > 0.0);
  if (!hay_hormigon) {
    r.motivo = "La sección no tiene hormigón: no se puede calcular la sección fisurada.";
    return r;
  }
  if (!std::isfinite(s.eps_cr)) {
    r.motivo =
        "La deformación de fisuración no es finita: no se puede calcular la sección "
        "fisurada.";
    return r;
  }

  double eps0 = 0.0, chi = 0.0;
  double eps_lo = -0.1, eps_hi = 0.1;
  double Ncal = 10000.0, Mcal = -10000.0;
  auto evalua_m = [&](double c) {
    const esfuerzos_plano_fisurado e = esfuerzos(s, eps0, c);
    Ncal = e.N;
    Mcal = e.M;
    return e.M;
  };
  auto evalua_n = [&](double e0) {
    const esfuerzos_plano_fisurado e = esfuerzos(s, e0, chi);
    Ncal = e.N;
    Mcal = e.M;
    return e.N;
  };
  auto cumple = [&] {
    return std::fabs(N - Ncal) <= kToleranciaFuerzas && std::fabs(M - Mcal) <= kToleranciaFuerzas;
  };
  for (int pasada = 1; pasada <= kMaxIteracionesFisuracion && !cumple(); ++pasada) {
    if (!biseca(evalua_m, -1.0, 1.0, M, chi)) {
      r.motivo = "La curvatura de la sección fisurada no acota el momento " + formatea_fijo(M, 3) +
                 " (axil " + formatea_fijo(N, 3) + "): la sección no puede equilibrarlo.";
      break;
    }
    if (!biseca(evalua_n, eps_lo, eps_hi, N, eps0)) {
      r.motivo = "La deformación de la sección fisurada no acota el axil " + formatea_fijo(N, 3) +
                 " (momento " + formatea_fijo(M, 3) + "): la sección no puede equilibrarlo.";
      break;
    }
    eps_lo = -1.0;
    eps_hi = 1.0;
  }
  const esfuerzos_plano_fisurado fin = esfuerzos(s, eps0, chi);
  r.eps0 = eps0;
  r.chi = chi;
  r.x = fin.x;
  if (!r.motivo.empty()) return r;
  if (!std::isfinite(fin.N) || !std::isfinite(fin.M) || !std::isfinite(fin.x)) {
    r.motivo = "La sección fisurada da valores no finitos: no se puede calcular.";
    return r;
  }
  r.fisurada = fin.fisurada;
  r.converge =
      std::fabs(N - fin.N) <= kToleranciaFuerzas && std::fabs(M - fin.M) <= kToleranciaFuerzas;
  return r;
}

void recorta_partes_fisuradas(TablaFija<parte_hormigon, 1, kMaxPartesHormigon>& partes,
                              int num_partes, double X, double chi, double eps0) {
  for (int k = 1; k <= num_partes; ++k) {
    parte_hormigon& p = partes[k];
    if (chi == 0.0) {
      if (eps0 > 0.0)
        for (int l = 1; l <= p.niveles; ++l) p.altura[l] = 0.0;
      continue;
    }
    double arriba = p.ordenada_superior;
    double nueva_superior = p.ordenada_superior;
    for (int l = 1; l <= p.niveles; ++l) {
      const double h = p.altura[l];
      const double abajo = arriba + h;
      const bool encima = abajo <= X;   // wholly above the cut
      const bool debajo = arriba >= X;  // wholly below it
      const auto anula = [&] {
        p.altura[l] = 0.0;
        p.ancho_superior[l] = 0.0001;
        p.ancho_inferior[l] = 0.0001;
      };
      if (chi > 0.0) {
        if (debajo) {
          anula();
        } else if (!encima) {
          p.ancho_inferior[l] =
              p.ancho_superior[l] + (p.ancho_inferior[l] - p.ancho_superior[l]) * (X - arriba) / h;
          p.altura[l] = X - arriba;
        }
      } else {
        if (encima) {
          anula();
          nueva_superior = X;
        } else if (!debajo) {
          p.ancho_superior[l] =
              p.ancho_superior[l] + (p.ancho_inferior[l] - p.ancho_superior[l]) * (X - arriba) / h;
          p.altura[l] = abajo - X;
          nueva_superior = X;
        }
      }
      arriba = abajo;
    }
    p.ordenada_superior = nueva_superior;
  }
}

void calcula_seccion_fisurada(seccion_barra barra, seccion_tipo tipo, int s, bool& fisurada) {
  fisurada = false;
  if (tipo.num_partes > 1)
    muestra_mensaje(
        "El cálculo con fisuración sólo es válido para secciones noevolutivas.ENTER para seguir");
  if (SalidaEstado* barra_estado = salida_estado_principal())
    barra_estado->muestra_estado("Fisuración:  Numsec=" + entero_a_texto(s));
  const int barra_num = (s - 1) / kSeccionesPorBarra + 1;
  const int j = s - kSeccionesPorBarra * ((s - 1) / kSeccionesPorBarra);
  double N = 0.0, V = 0.0, M = 0.0;
  lee_esfuerzos_seccion_est(".EST", barra_num, j, N, V, M);
  double ft = 0.0;
  if (tipo.num_partes >= 1) {
    const auto& composiciones = ComposicionesHormigon;
    ft = calcula_traccion_hormigon(CodigoTraccion, composiciones[tipo.partes[1].composicion].fck);
  }
  const resultado_plano_fisurado r = resuelve_plano_deformacion_fisurada(
      N, M, kModuloReferenciaFisuracion, barra.modulo_pretensado, ft, OrdenadaReferencia, tipo,
      barra, barra.E);

  // The trace is appended; the first section of a run creates it.
  const std::string nombre = TituloObra + ".fis";
  AnadidoVasmo anadido(nombre, [](TArchivoTexto& f, const std::string& n) {
    f.asigna(n);
    if (!f.abre_anadir()) {
      resultado_es();
      crea_archivo_vasmo(f, n);
    }
  });
  TArchivoTexto& traza = anadido.archivo();
  if (traza.abierto()) {
    traza.escribe_linea("t = " + formatea_fijo(TiempoActual, 2) + "  sec = " + entero_a_texto(s) +
                        "  axil = " + formatea_fijo(N, 2) + "  mom = " + formatea_fijo(M, 2));
    traza.escribe_linea("             eps0 = " + numero_exponente(r.eps0) +
                        "   shi = " + numero_exponente(r.chi) + "   x = " + formatea_fijo(r.x, 2));
  }
  if (!r.motivo.empty()) {
    muestra_mensaje("Sección " + entero_a_texto(s) + ": " + r.motivo);
  } else if (!r.converge) {
    muestra_mensaje("¡No converge la rutina de cálculo de la sec. fisurada!ENTER para seguir");
  }
  if (r.motivo.empty() && r.fisurada) {
    fisurada = true;
    recorta_partes_fisuradas(tipo.partes, tipo.num_partes, 100.0 * r.x, r.chi, r.eps0);
    if (traza.abierto()) {
      const parte_hormigon& p1 = tipo.partes[1];
      traza.escribe_linea("ls[1] = " + formatea_fijo(p1.ancho_superior[1], 2) +
                          "    li[1] = " + formatea_fijo(p1.ancho_inferior[1], 2) +
                          "    h[1] = " + formatea_fijo(p1.altura[1], 2));
    }
    seccion_fisurada& destino = SeccionesFisuradas[s];
    destino.num_partes = tipo.num_partes;
    for (int k = 1; k <= tipo.num_partes; ++k) {
      const parte_hormigon& p = tipo.partes[k];
      destino.partes[k] = p;
      double A = 0.0, S = 0.0, I = 0.0;
      double arriba = p.ordenada_superior;
      for (int l = 1; l <= p.niveles; ++l) {
        const double dist = arriba - OrdenadaReferencia;
        A += calcula_area_trapecio(p.ancho_superior[l], p.ancho_inferior[l], p.altura[l]);
        S += calcula_momento_estatico_trapecio(p.ancho_superior[l], p.ancho_inferior[l],
                                               p.altura[l], dist);
        I += calcula_inercia_trapecio(p.ancho_superior[l], p.ancho_inferior[l], p.altura[l], dist);
        arriba += p.altura[l];
      }
      auto& prop = destino.propiedades[k];
      prop[kPropArea] = A;
      prop[kPropMomentoEstatico] = S;
      prop[kPropCentroide] = A != 0.0 ? S / A : 0.0;
      prop[kPropInercia] = I;
    }
  }
  if (traza.abierto()) anadido.cierra();
}
