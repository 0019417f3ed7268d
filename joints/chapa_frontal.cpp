// The plate check of the end-plate joints: the yield-line mechanisms of the end plate and the
// prying rows of FB.
//
// Each mechanism ("M0" to "M3") gives the bending moment per unit length r [kNm/m] that the bolt
// forces ask of the plate: r = Wext/ΣK for the yield-line patterns (external work of the bolt-row
// forces of TablaFuerzasTR over the internal work per unit plastic moment of the pattern, both from
// the named lengths of ListaElementos), and for "M3" the bolt moments about the web line over the
// plate height net of holes. The moment checked is never below Fmax/(4π) nor Fmax/5, Fmax the
// greatest tension force of the bolt-row lines of the compatibility model; it is compared with the
// plate's plastic moment per unit length mpl,Rd.
//
// Heights z are mm below the base profile's centroid (negative above it); Zsup and Zcdg are mm down
// from the plate's top edge. Geometry values are rounded to 1 decimal (R1) or to whole mm (R0),
// halves away from zero.
//
// Everything is computed first and the table written at the end, so that a missing datum or a zero
// denominator ends the request with its message and leaves `Chapa` as it was.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/lineas_rotura.hpp"
#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"
#include "joints/textos_distancias.hpp"

namespace joints {

namespace {

// Decimals of the rounded geometry values.
constexpr int DecimalesGeometria = 1;
// Fraction of a hole diameter in the hole-deduction tests of M3.
constexpr double FraccionAgujero = 0.5;
constexpr double kPiChapa = 3.14159265358979323846;

double R1(double x) { return redondea_decimales(DecimalesGeometria, x); }
double R0(double x) { return redondea_decimales(0, x); }

// One row of the table Chapa.
struct FilaChapa {
  std::string elemento, med;
  double ratio = 0;
};

// A quotient whose denominator must be a non-zero finite number; `que` names it in the message.
double cociente(double num, double den, const std::string& que) {
  if (den == 0 || !std::isfinite(den))
    throw ErrorCalculo("Comprobación de la chapa frontal: " + que + " es nulo (" +
                       formatea_general_sistema(den) + ")");
  return num / den;
}

// The bolt row named by joint message n, which must have its bolt.
const TNivel_TR& nivel_mensaje(const TMiDM1& dm, int n) {
  const TNivel_TR& nivel = dm.NivelExigido(n);
  tornillo_de(nivel);
  return nivel;
}

class ComprobacionChapa {
 public:
  ComprobacionChapa(TMiDM1& dm, int tipo) : dm_(dm), tipo_(tipo), el_(dm.ListaElementos) {}

  // The rows of Chapa for the joint type.
  std::vector<FilaChapa> calcula() {
    comprueba_datos();
    el_ = TL_Elementos();
    if (tipo_ == kUnionFB || tipo_ == kUnionF10B || tipo_ == kUnionF20B)
      grupo_b();
    else
      grupo_a();
    return std::move(filas_);
  }

  double mpl() const { return mpl_; }

 private:
  // Plate, profile, steel, bolt rows, lines and forces checked before anything is computed.
  void comprueba_datos() {
    perfil_ = &dm_.PerfilBaseExigido();
    const TChapa& ch = dm_.ChapaUnion;
    if (dm_.ListaAceros.BuscaPorNombre(ch.ClaveAcero) == nullptr)
      throw ErrorPeticion(dm_.AvisoAcero(ch.ClaveAcero, "de la chapa frontal"));
    mpl_ = ch.CalculaMplUnitario();
    cociente(1, mpl_, "el momento plástico de la chapa frontal mpl,Rd");
    cociente(1, ch.b, "el ancho de la chapa frontal bp");

    if (tipo_ == kUnionFB || tipo_ == kUnionF10B || tipo_ == kUnionF20B) {
      for (int n : {49, 50}) nivel_mensaje(dm_, n);
      if (tipo_ == kUnionFB) nivel_mensaje(dm_, 51);
      n_lineas_ = tipo_ == kUnionFB ? 8 : 4;
    } else {
      for (int n : {74, 75}) nivel_mensaje(dm_, n);
      n_lineas_ = 8;
    }

    if (!MatrizCompatibilidad)
      throw ErrorPeticion("La matriz de compatibilidad de la unión no está creada");
    for (int k = 1; k <= n_lineas_; ++k) fuerza("TR(t)" + std::to_string(k));
    if (tipo_ == kUnionFB) fuerza("palanca");

    const MatrizFilas& T = dm_.TablaFuerzasTR;
    bool forma = T.size() == 9;
    for (const auto& fila : T) forma = forma && fila.size() == 3;
    if (!forma)
      throw ErrorPeticion(
          "La tabla de fuerzas de las filas de tornillos "
          "(TablaFuerzasTR) no está calculada");

    // The bolt-row forces must be there when the lines carry tension.
    fmax_ = 0;
    for (int k = 1; k <= n_lineas_; ++k)
      fmax_ = std::max(fmax_, fuerza("TR(t)" + std::to_string(k)));
    bool cargada = false;
    for (int k = 1; k <= 8; ++k) cargada = cargada || T[static_cast<size_t>(k)][1] != 0;
    if (fmax_ > 0 && !cargada)
      throw ErrorPeticion(
          "La tabla de fuerzas de las filas de tornillos "
          "(TablaFuerzasTR) no tiene fuerzas");
  }

  // F of a line of the compatibility model.
  double fuerza(const std::string& nombre) const {
    const TLnCompatibilidad* l = MatrizCompatibilidad->BuscaLinea(nombre);
    if (l == nullptr)
      throw ErrorPeticion("No se encontró la línea " + nombre + " de la matriz de compatibilidad");
    return l->Fx();
  }

  // The named value, created when missing.
  void fija(const std::string& nombre, double valor) {
    if (TElemento* e = el_.BuscaPorNombre(nombre))
      e->Valor = valor;
    else
      el_.Add(TElemento{nombre, valor});
  }
  double val(const std::string& nombre) const {
    const TElemento* e = el_.BuscaPorNombre(nombre);
    return e != nullptr ? e->Valor : 0.0;
  }

  // r = Wext/ΣK of a yield-line mechanism. A mechanism that no bolt force moves asks nothing of the
  // plate, whatever its pattern (with no loaded row the scans leave no pattern at all).
  double mecanismo(const std::string& nombre, bool conmutador) const {
    return por_trabajo(el_.SUMWext(dm_.TablaFuerzasTR, nombre), conmutador, nombre);
  }
  double por_trabajo(double Wext, bool conmutador, const std::string& nombre) const {
    if (Wext == 0) return 0;
    return cociente(Wext, el_.SUMK(conmutador), "el trabajo interno ΣK del mecanismo " + nombre);
  }

  // The row of a mechanism: r against its floors Fmax/(4π) and Fmax/5.
  void fila_mecanismo(const std::string& nombre, double r) {
    if (!std::isfinite(r))
      throw ErrorCalculo(
          "Comprobación de la chapa frontal: momento no válido "
          "en el mecanismo " +
          nombre);
    const double P = fmax_ / (4 * kPiChapa);
    const double Q = fmax_ / 5;
    const double u = std::max(std::max(P, r), Q);
    filas_.push_back({nombre,
                      "Max(Wext,Pi,1/5) = (" + texto_fijo2(r) + ", " + texto_fijo2(P) + ", " +
                          texto_fijo2(Q) + ") = " + texto_fijo2(u),
                      u / mpl_});
  }

  // r of M3: bolt moments about the web line over the plate height net of the holes met.
  double momento_m3(const std::vector<std::pair<const TNivel_TR*, std::string>>& pares) const {
    const double bp = dm_.ChapaUnion.b;
    const double b = perfil_->b();
    double Bmom = 0, U = 0;
    for (const auto& [R, L] : pares) {
      const double F = fuerza(L);
      // An inactive line has no bolt counted: no moment and no deduction.
      if (!(F > 0)) continue;
      const double w = bp / 2 - b / 2 - R->ey;
      const double C = R->py != 0 ? R->py : R->my;
      cociente(1, C, "el paso py (o my) de la fila de tornillos " + R->Nombre);
      int j = redondea_entero_abajo(w / C);
      if (j < 0) j = -1;
      const int nb = j + 1;
      Bmom += F * (nb * w - nb * (nb - 1) / 2.0 * C);
      const double d0 = R->Tornillo->d0;
      double deduccion = 0;
      if (nb > 1) {
        const int c = redondea_entero_abajo(C);
        if (c == 0)
          throw ErrorCalculo(
              "Comprobación de la chapa frontal: el paso de la "
              "fila de tornillos " +
              R->Nombre + " es menor de 1 mm");
        const int Lr = redondea_entero_abajo(w * (nb - 1)) % c;
        if (Lr < FraccionAgujero * d0 || FraccionAgujero * d0 > C - Lr) deduccion = d0;
      } else if (std::fabs(w) <= FraccionAgujero * d0) {
        deduccion = d0;
      }
      if (nb != 0) U += deduccion;
    }
    const double neta = dm_.ChapaUnion.h - U;
    if (!(neta > 0))
      throw ErrorCalculo(
          "Comprobación de la chapa frontal: la altura de la "
          "chapa descontados los agujeros "
          "(hp - U = " +
          texto_fijo2(neta) + ") no es positiva");
    return Bmom / neta;
  }

  // The pattern lengths from "ly", "zch1" … "zch4" and the given "Cy5"; "Cy1" and "Cy4" only when
  // the list has no "Cy1" yet.
  void longitudes(double cy5) {
    if (el_.BuscaPorNombre("Cy1") == nullptr) {
      fija("Cy1", val("ly"));
      fija("Cy4", val("Cy1"));
    }
    fija("Cy5", cy5);
    fija("Cy2", val("Cy1") - val("Cy5"));
    fija("Cy3", val("Cy2"));
    fija("Cz5", val("zch1") - val("zch2"));
    fija("Cy6", val("Cy5"));
    fija("Cz6", val("zch3") - val("zch4"));
    fija("Cz7", val("zch2") - val("zch3"));
    fija("Cz8", val("Cz5") + val("Cz6") + val("Cz7"));
  }

  // The yield-line positions of the scans: the critical row and its positions (tension scan) or the
  // plate's own mechanism (band scan).
  void posiciones_tr(int f, int e, double g, double my2, double my1) {
    const MatrizFilas& T = dm_.TablaFuerzasTR;
    const double ly = val("ly"), zmax = val("zmax"), zmin = val("zmin");
    fija("TR ch 2", calcula_z_caracteristica_tr(-1, T, f, e, g, my2, my1, ly, zmax, zmin));
    fija("zch1", R1(calcula_z_caracteristica_tr(1, T, f, e, g, my2, my1, ly, zmax, zmin)));
    fija("zch2", R1(calcula_z_caracteristica_tr(2, T, f, e, g, my2, my1, ly, zmax, zmin)));
    fija("zch3", val("zch2"));
    fija("zch4", calcula_z_caracteristica_tr(4, T, f, e, g, my2, my1, ly, zmax, zmin));
  }
  void posiciones_ch(int f, int e, double g, double my2, double my1) {
    const MatrizFilas& T = dm_.TablaFuerzasTR;
    const double ly = val("ly"), zmax = val("zmax"), zmin = val("zmin");
    for (int m = 1; m <= 3; ++m)
      fija("zch" + std::to_string(m),
           R1(calcula_z_caracteristica_ch(m, T, f, e, g, my2, my1, ly, zmax, zmin)));
    fija("zch4", calcula_z_caracteristica_ch(4, T, f, e, g, my2, my1, ly, zmax, zmin));
  }

  // Flush end plates with two bolt groups (F00B, F01B, F00BC, F01BC).
  void grupo_a() {
    const TChapa& ch = dm_.ChapaUnion;
    const TPerfil& p = *perfil_;
    const TNivel_TR& t74 = nivel_mensaje(dm_, 74);
    const TNivel_TR& t75 = nivel_mensaje(dm_, 75);
    const bool rigidizada = tipo_ == kUnionF01B || tipo_ == kUnionF01BC;
    const double ts = dm_.RefuerzoChapa.t, zs = dm_.RefuerzoChapa.z;

    const double g = rigidizada ? t74.nz - 1 : t74.nz;
    const int f = rigidizada ? -1 : 0, e = 0;
    const bool s1 = !rigidizada, s2 = !rigidizada;

    const double afEfec = R1(0.8 * std::sqrt(2.0) * ch.af);
    const double awEfec = R1(0.8 * std::sqrt(2.0) * ch.aw);
    fija("afEfec", afEfec);
    fija("awEfec", awEfec);
    fija("my GR1", t74.my - awEfec);
    fija("my GR2", t75.my - awEfec);
    fija("ly", R1(ch.b / 2 - p.tw() / 2) - awEfec);
    const double my1 = val("my GR1"), my2 = val("my GR2");

    if (rigidizada) {
      fija("zmin", afEfec + p.tf() - p.h() / 2);
      fija("zmax", zs - dm_.Zcdg - afEfec);
      fija("zch1", val("zmax"));
      fija("zch2", t74.z);
      fija("zch3", val("zch2"));
      fija("zch4", val("zmin"));
      longitudes(val("zch2") < t75.z ? my1 : my2);
      fila_mecanismo("M0", mecanismo("M0", true));
    }

    fija("zmin", rigidizada ? afEfec + zs - dm_.Zcdg + ts : afEfec + p.tf() - p.h() / 2);
    fija("zmax", tipo_ == kUnionF00B ? dm_.Zcdg - p.tf() - afEfec : p.h() / 2 - p.tf() - afEfec);
    posiciones_tr(f, e, g, my2, my1);
    longitudes(val("zch2") < t75.z ? my1 : my2);
    fila_mecanismo("M1", mecanismo("M1", s1));

    posiciones_ch(f, e, g, my2, my1);
    longitudes(std::min(my1, my2));
    fila_mecanismo("M2", mecanismo("M2", s2));

    fila_mecanismo(
        "M3", momento_m3({{&t74, "TR(t)1"}, {&t74, "TR(t)2"}, {&t74, "TR(t)3"}, {&t75, "TR(t)4"}}));
  }

  // End plates with single bolt rows (FB, F10B, F20B).
  void grupo_b() {
    const TChapa& ch = dm_.ChapaUnion;
    const TPerfil& p = *perfil_;
    const bool fb = tipo_ == kUnionFB, f20b = tipo_ == kUnionF20B;
    const TNivel_TR& t49 = nivel_mensaje(dm_, 49);
    const TNivel_TR& t50 = nivel_mensaje(dm_, 50);
    const TNivel_TR* t51 = fb ? &nivel_mensaje(dm_, 51) : nullptr;

    const double g = tipo_ == kUnionF10B ? 1 : 2;
    const int f = tipo_ == kUnionF10B ? 0 : -1, e = 0;
    const bool s1 = tipo_ == kUnionF10B, s2 = false;

    const double afEfec = R1(0.8 * std::sqrt(2.0) * ch.af);
    const double awEfec = R1(0.8 * std::sqrt(2.0) * ch.aw);
    fija("afEfec", afEfec);
    fija("awEfec", awEfec);
    fija("my TR2", t50.my - awEfec);
    std::string nP, nQ;
    const TNivel_TR* R = nullptr;
    if (fb) {
      fija("my GR3", t51->my - awEfec);
      nP = "my TR2", nQ = "my GR3", R = t51;
    } else {
      fija("my TR1", t49.my - awEfec);
      nP = "my TR1", nQ = "my TR2", R = &t50;
    }
    const double vP = val(nP), vQ = val(nQ);

    fija("ly", R1(ch.b / 2 - (f20b ? dm_.RefuerzoChapa.t : p.tw()) / 2) - awEfec);
    fija("zmin", afEfec + p.tf() - p.h() / 2);
    fija("zmax", p.h() / 2 - p.tf() - afEfec);
    posiciones_tr(f, e, g, vQ, vP);

    if (fb) {
      const double bp = ch.b;
      const double mx = t49.mz - 0.8 * std::sqrt(2.0) * ch.af;
      const double Ft = fuerza("TR(t)1") * t49.ny * mx / bp;
      const double palanca = fuerza("palanca");
      const double Qp = palanca * (dm_.Zsup - t49.mz + mx) / bp;
      const double total = Ft + Qp;
      filas_.push_back({"M0",
                        "(Ft,Ed) + (Q) = " + texto_fijo2(Ft) + " + (" + texto_fijo2(Qp) +
                            ") = " + texto_fijo2(total),
                        total / mpl_});
      const double Q2 =
          -(dm_.Zsup - t49.mz) *
          cociente(palanca, bp - t49.ny * t49.Tornillo->d0,
                   "el ancho neto de la chapa frontal en la fila " + t49.Nombre + " (bp - ny·d0)");
      filas_.push_back({"M0", "(Q) = " + texto_fijo2(Q2), Q2 / mpl_});
      for (const char* n : {"Cy1", "Cy2", "Cz8", "Cz7", "Cy5", "Cy6", "Cz5", "Cz6"}) fija(n, 0);
    } else {
      const std::string fila = " de la fila de tornillos " + t49.Nombre;
      fija("Cy2", val("my TR1"));
      fija("Cy1", val("ly") - val("Cy2"));
      fija("Cz8", t49.mz - afEfec);
      fija("Cz7", dm_.Zsup - val("Cz8") - afEfec);
      fija("Cy5", std::min(val("Cy1"), R0(val("Cz7") * cociente(t49.my, t49.mz, "mz" + fila))));
      fija("Cy6", val("Cy2"));
      fija("Cz5", val("Cz8"));
      fija("Cz6", std::min(val("Cz7"), R0(val("Cy1") * cociente(t49.mz, t49.my, "my" + fila))));
      if (f20b) {
        const double brazo =
            cociente(t49.mz, val("Cz6") + val("Cz5"), "Cz5 + Cz6 del mecanismo M0");
        fila_mecanismo("M0", por_trabajo(brazo * dm_.TablaFuerzasTR[1][1] / 2, true, "M0"));
      }
    }

    fija("ly", R1(ch.b / 2 - p.tw() / 2) - awEfec);
    fija("Cy1", val("ly"));
    fija("Cy5", R->z > val("zch2") ? vP : vQ);
    fija("Cy2", val("Cy1") - val("Cy5"));
    fija("Cz5", val("zch1") - val("zch2"));
    fija("Cy6", val("Cy5"));
    fija("Cz6", val("zch3") - val("zch4"));
    fija("Cz7", val("zch2") - val("zch3"));
    fija("Cz8", val("Cz5") + val("Cz6") + val("Cz7"));
    fija("Cy4", val("Cy1"));
    fija("Cy3", val("Cy2"));
    fila_mecanismo("M1", mecanismo("M1", s1));

    if (!f20b) {
      posiciones_ch(f, e, g, vQ, vP);
      longitudes(std::min(vP, vQ));
      fila_mecanismo("M2", mecanismo("M2", s2));
    }

    std::vector<std::pair<const TNivel_TR*, std::string>> pares = {
        {&t49, "TR(t)1"}, {&t50, std::string("TR(t)") + (fb ? "2" : "3")}};
    if (fb) {
      pares.push_back({t51, "TR(t)3"});
      pares.push_back({t51, "TR(t)4"});
    }
    fila_mecanismo("M3", momento_m3(pares));
  }

  TMiDM1& dm_;
  int tipo_;
  TL_Elementos& el_;
  const TPerfil* perfil_ = nullptr;
  double mpl_ = 0, fmax_ = 0;
  int n_lineas_ = 8;
  std::vector<FilaChapa> filas_;
};

}  // namespace

void TMiDM1::CompruebaChapas() {
  const int tipo = TipoUnion();
  if (!UnionCargada || tipo == 0) return;
  const char primera = std::to_string(tipo)[0];
  if (primera == '1') {
    ComprobacionChapaFrontal();
  } else if (primera == '2') {
    // The pinned joint has no cover plates: its table is only emptied.
    if (tipo == kUnionP00P)
      CargaTablaVacia(*ChapaLateral);
    else
      ComprobacionCubrejuntas();
  }
}

void TMiDM1::ComprobacionChapaFrontal() {
  const int tipo = TipoUnion();
  if (!es_union_frontal(tipo)) return;
  ComprobacionChapa c(*this, tipo);
  const std::vector<FilaChapa> filas = c.calcula();

  if (Marco != nullptr) {
    Marco->FijaTextoEdit(4, texto_fijo2(ChapaUnion.CalculaT2Cuartos()));
    Marco->FijaTextoEdit(5, texto_fijo2(c.mpl()));
  }
  ui::DataSet& t = *Chapa;
  CargaTablaVacia(t);
  for (const FilaChapa& f : filas) {
    t.Append();
    t.FieldByName("Elemento").SetAsString(f.elemento);
    t.FieldByName("MEd").SetAsString(f.med);
    t.FieldByName("MEd/Mpl,Rd").SetAsString(texto_fijo2(f.ratio));
    EscribeResultadoValido(t, "Resultado", f.ratio);
    t.Post();
  }
  t.First();
}

}  // namespace joints
