#include "drawings/abutments/dimensiones_estribos.hpp"

#include <algorithm>
#include <string>

#include "common/numeros.hpp"
#include "drawings/abutments/replanteo_estribos.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Rows of the geometry grid that receive a computed value.
constexpr int kFilaBz = 8;
constexpr int kFilaHm = 16;
constexpr int kFilaHt = 18;
constexpr int kFilaBl = 29;

// Memo announcements and normalisation names that differ by body type and abutment: the
// program's texts, kept as they are.
struct TextosDimensiones {
  std::string bz_nombre;
  std::string bz_cpa;  // second announcement when Bz is taken from the deck
  std::string bl_anuncio;
  std::string bl_nombre;
  std::string hl1_nombre;
};

TextosDimensiones textos_dimensiones(const std::string& tipo, int n) {
  const std::string e = std::to_string(n);
  const std::string bz = "Calculando : Bz para Estribo " + e;
  TextosDimensiones t;
  t.hl1_nombre = "Hl1 para E" + e;
  if (n == 1) {
    t.bz_nombre = tipo == "EC1" ? "Bz para E1" : "bz para E1";
    t.bz_cpa = tipo == "EC1" ? bz + " del archivo CPA" : bz + ", del archivo CPA";
    if (tipo == "EC1") {
      t.bl_anuncio = "Calculando : bl para Estribo 1";
      t.bl_nombre = "Bl para E1";
    } else if (tipo == "EC2") {
      t.bl_anuncio = "Calculando : Bl para Estribo 1";
      t.bl_nombre = "bl para E1";
    } else {
      t.bl_anuncio = "Calculando : Bl para Estribo 1";
      t.bl_nombre = "Bl para E1";
    }
    if (tipo == "EFL") t.hl1_nombre = "Hl para E1";
  } else {
    const bool ec = tipo == "EC1" || tipo == "EC2";
    t.bz_nombre = tipo == "EAB" || tipo == "SAB" ? "bz para E" + e : "Bz para E" + e;
    t.bz_cpa = ec ? bz + ", del archivo CPA" : bz;
    t.bl_anuncio =
        (tipo == "EFL" ? "Calculando : bl para Estribo " : "Calculando : Bl para Estribo ") + e;
    t.bl_nombre = (tipo == "EFL" ? "bl para E" : "Bl para E") + e;
  }
  return t;
}

void pon_rejilla(int n, int fila, const std::string& valor) {
  if (VentanaEstribos != nullptr)
    VentanaEstribos->pon_celda(n == 1 ? "StringGrid1" : "StringGrid2", 1, fila, valor);
}

// A text the routine writes: the general format, normalised under `nombre`.
void normaliza(std::string& campo, double valor, const std::string& nombre) {
  campo = formatea_general(valor);
  convierte_formato_dato(campo, nombre);
}

// A real that keeps its value: only the memo lines of the normalisation.
void traza_real(double valor, const std::string& nombre) {
  std::string temporal = formatea_general(valor);
  convierte_formato_dato(temporal, nombre);
}

// The first geometry value of the deck section at abutment n: the first section for abutment 1,
// the last for abutment 2; 0 with a memo line when the deck has no sections.
double ancho_tablero(int n, const TSeccionesTableroEst& secciones) {
  if (secciones.numero_secciones < 1) {
    escribe_mensaje_menu("Estribo " + std::to_string(n) + " sin secciones de tablero: ancho = 0");
    return 0.0;
  }
  const int s = n == 1 ? 1 : std::min(secciones.numero_secciones, kMaxSeccionesTablero);
  return secciones.seccion[s].geometria[1];
}

class CalculoEstribo {
 public:
  CalculoEstribo(int n, datos_geometria& g, const tabla_replanteo_estribos& tabla,
                 const TCotasCimentacion& cotas, const TSeccionesTableroEst& secciones)
      : n_(n), e_(std::to_string(n)), g_(g), tabla_(tabla), cotas_(cotas), secciones_(secciones) {}

  void ejecuta() {
    const std::string& tipo = g_.tipo;
    const bool conocido =
        tipo == "EC1" || tipo == "EC2" || tipo == "EAB" || tipo == "SAB" || tipo == "EFL";
    if (!conocido) return;
    C_ = real_replanteo(cotas_[n_].cota, "cota E" + e_);
    const TextosDimensiones t = textos_dimensiones(tipo, n_);
    secuencia_comun(tipo, t);
    if (tipo == "EAB" || tipo == "SAB") {
      hl1(t);
      anuncia("Hl2");
      normaliza(g_.Hl2, Ht3_ - real(g_.Hm, "Hm") - real(g_.Hl1, "Hl1") + real(g_.Hc, "Hc"),
                "Hl2 para E" + e_);
    } else if (tipo == "EFL") {
      hl1(t);
      anuncia("Hl2");
      normaliza(g_.Hl2, Ht3_ - real(g_.Hl, "Hl"), "Hl2 para E" + e_);
      ceros_efl();
    }
  }

 private:
  double z(const AO_PTO& p, const std::string& punto) const {
    return real_replanteo(p.z, punto + ".z E" + e_);
  }
  double real(const std::string& texto, const std::string& campo) const {
    return real_replanteo(texto, campo + " E" + e_);
  }
  void anuncia(const std::string& valor) const {
    escribe_mensaje_menu("Calculando : " + valor + " para Estribo " + e_);
  }

  void secuencia_comun(const std::string& tipo, const TextosDimensiones& t) {
    const double zCO = real_replanteo(tabla_.CO[n_].z, "CO.z E" + e_);
    const double zAO = z(tabla_.AO[n_], "AO");

    // The grid shows each value as the record keeps it once normalised (three decimals), not the
    // general format it is worked out in ("-2.48999999999999" would not fit its cell).
    anuncia("Hm");
    g_.Hm = formatea_general(zCO - C_);
    convierte_formato_dato(g_.Hm, "Hm para E" + e_);
    pon_rejilla(n_, kFilaHm, g_.Hm);

    anuncia("Bz");
    const bool ec1_primero = n_ == 1 && tipo == "EC1";
    bool muestra_bz = ec1_primero;
    if (tipo == "EFL") {
      g_.Bz = formatea_general(2.0 * g_.resguardo_transversal + ancho_tablero(n_, secciones_));
      muestra_bz = true;
    } else if (g_.Bz == "CPA") {
      escribe_mensaje_menu(t.bz_cpa);
      // Abutment 1 of type EC1 counts only a positive clearance.
      const double r =
          ec1_primero && g_.resguardo_transversal <= 0.0 ? 0.0 : 2.0 * g_.resguardo_transversal;
      g_.Bz = formatea_general(r + ancho_tablero(n_, secciones_));
      muestra_bz = true;
    }
    convierte_formato_dato(g_.Bz, t.bz_nombre);
    if (muestra_bz) pon_rejilla(n_, kFilaBz, g_.Bz);

    anuncia("Ht");
    g_.Ht = formatea_general(zAO - zCO);
    convierte_formato_dato(g_.Ht, "Ht para E" + e_);
    pon_rejilla(n_, kFilaHt, g_.Ht);

    escribe_mensaje_menu(t.bl_anuncio);
    g_.bl = AjustesEstribos.bl;
    convierte_formato_dato(g_.bl, t.bl_nombre);
    pon_rejilla(n_, kFilaBl, g_.bl);

    anuncia("Ht1");
    g_.Ht1 = z(tabla_.A1[n_], "A1") - C_;
    traza_real(g_.Ht1, "Ht1 para E" + e_);
    anuncia("Ht2");
    g_.Ht2 = z(tabla_.A3[n_], "A3") - C_;
    traza_real(g_.Ht2, "Ht2 para E" + e_);
    anuncia("Ht3");
    Ht3_ = g_.Ht3 = zAO - C_;
    traza_real(g_.Ht3, "Ht3 para E" + e_);
  }

  void hl1(const TextosDimensiones& t) {
    anuncia("Hl1");
    g_.Hl1 = g_.Hl;
    convierte_formato_dato(g_.Hl1, t.hl1_nombre);
  }

  // Assigns "0" to `campo`, announced by `anuncio` (none when empty) and normalised under
  // `nombre` (not normalised when empty).
  void cero(std::string& campo, const std::string& anuncio, const std::string& nombre) const {
    if (!anuncio.empty()) escribe_mensaje_menu(anuncio);
    campo = "0";
    if (!nombre.empty()) convierte_formato_dato(campo, nombre);
  }

  // An EFL body stands on no footing of its own: the footing texts and both clearances go to 0,
  // Bs and Bi take the seat width.
  void ceros_efl() {
    const bool uno = n_ == 1;
    const std::string en = " para Estribo " + e_;
    const std::string de = " para E" + e_;
    const auto a = [&](const std::string& primero, const std::string& segundo) {
      return "Calculando : " + (uno ? primero : segundo) + en;
    };
    cero(g_.Hz, a("Hz = 0", "Hz"), "Hz" + de);
    cero(g_.Lp, a("Lp = 0", "Lp"), uno ? "" : "Lp" + de);
    if (!uno) anuncia("bs");
    normaliza(g_.Bs, real(g_.bl, "bl") + real(g_.Bt, "Bt") + g_.entrega + g_.junta, "bs" + de);
    escribe_mensaje_menu(a("Bi = 0", "Bi"));
    g_.Bi = g_.Bs;
    convierte_formato_dato(g_.Bi, (uno ? "Bi" : "bi") + de);
    cero(g_.Lt, a("Lt = 0", "Lt = 0"), "lt" + de);
    cero(g_.SF, a("Sf = 0", "sf = 0"), "sf" + de);
    cero(g_.CF, a("cf = 0", "cf = 0"), (uno ? "cf" : "Cf") + de);
    cero(g_.Bz, a("Bz = 0", "bz = 0"), "bz" + de);
    cero(g_.Hz, a("Hz = 0", "hz = 0"), "Hz" + de);
    cero(g_.Hm, a("Hm = 0", "hm = 0"), "Hm" + de);
    cero(g_.Lp, a("Lp = 0", "Lp = 0"), "Lp" + de);
    cero(g_.Lt, a("Lt = 0", "Lt = 0"), "Lt" + de);
    cero(g_.Bi, a("Bi = 0", "Bi = 0"), "Bi" + de);
    anuncia("resguardo_t = 0");
    g_.resguardo_transversal = 0.0;
    traza_real(g_.resguardo_transversal, "resguardo_t" + de);
    anuncia("resguardo_l = 0");
    g_.resguardo_longitudinal = 0.0;
    traza_real(g_.resguardo_longitudinal, "resguardo_l" + de);
  }

  int n_;
  std::string e_;
  datos_geometria& g_;
  const tabla_replanteo_estribos& tabla_;
  const TCotasCimentacion& cotas_;
  const TSeccionesTableroEst& secciones_;
  double C_ = 0.0;
  double Ht3_ = 0.0;
};

}  // namespace

void calcula_dimensiones_estribo(TGeometriaEstribos& geometria,
                                 const tabla_replanteo_estribos& tabla,
                                 const TCotasCimentacion& cotas,
                                 const TSeccionesTableroEst& secciones) {
  for (int n = 1; n <= 2; ++n) CalculoEstribo(n, geometria[n], tabla, cotas, secciones).ejecuta();
  escribe_mensaje_menu("Proceso de lectura de datos : Concluida");
  escribe_mensaje_menu("Proceso de lectura de datos : Concluida");
  muestra_tabla_replanteo_estribos(tabla);
}
