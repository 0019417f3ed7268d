#include "drawings/piers/archivos_cimentacion_pilas.hpp"

#include <cmath>
#include <numbers>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/seguimiento_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"

// ---------------------------------------------------------------- records <-> bytes

namespace {

// Pile-cap fields of a GSC record in their order of reading: true for an integer field.
struct CampoEncepadoGSC {
  int desplazamiento;
  bool entero;
  int indice;  // into textos_encepado or enteros_encepado
};
constexpr CampoEncepadoGSC kCamposEncepadoGSC[] = {
    {88, false, 1},  {104, true, 1},  {108, false, 2}, {124, true, 2},  {128, false, 3},
    {144, false, 4}, {160, false, 5}, {176, true, 3},  {180, false, 6}, {196, false, 7},
    {212, false, 8}, {228, false, 9}, {244, false, 10}};
constexpr int kZapataGSC[kTextosZapataGSC] = {8, 24, 40, 56, 72};

}  // namespace

RegistroPilas a_bytes(const RegistroSZ& r) {
  RegistroPilas b(kTamSZ);
  b.pon_entero(0, r.num_escalones);
  for (int j = 1; j <= kMaxEscalonesSZ; ++j) {
    b.pon_real(8 + 8 * (j - 1), r.cota[j]);
    b.pon_entero(48 + 4 * (j - 1), r.tipo[j]);
  }
  return b;
}

void de_bytes(const RegistroPilas& b, RegistroSZ& r) {
  r.num_escalones = b.entero(0);
  for (int j = 1; j <= kMaxEscalonesSZ; ++j) {
    r.cota[j] = b.real(8 + 8 * (j - 1));
    r.tipo[j] = b.entero(48 + 4 * (j - 1));
  }
}

RegistroPilas a_bytes(const RegistroGSZ& r) {
  RegistroPilas b(kTamGSZ);
  b.pon_entero(0, r.tipo);
  b.pon_real(8, r.dimension_x);
  b.pon_real(16, r.dimension_y);
  return b;
}

void de_bytes(const RegistroPilas& b, RegistroGSZ& r) {
  r.tipo = b.entero(0);
  r.dimension_x = b.real(8);
  r.dimension_y = b.real(16);
}

RegistroPilas a_bytes(const RegistroPILOTCIM& r) {
  RegistroPilas b(kTamPILOTCIM);
  b.pon_entero(0, r.tipo_cimentacion);
  b.pon_entero(4, r.tipo_terreno);
  b.pon_entero(8, r.pilotes_y);
  b.pon_entero(12, r.pilotes_z);
  b.pon_real(16, r.separacion_y);
  b.pon_real(24, r.separacion_z);
  b.pon_real(32, r.diametro);
  return b;
}

void de_bytes(const RegistroPilas& b, RegistroPILOTCIM& r) {
  r.tipo_cimentacion = b.entero(0);
  r.tipo_terreno = b.entero(4);
  r.pilotes_y = b.entero(8);
  r.pilotes_z = b.entero(12);
  r.separacion_y = b.real(16);
  r.separacion_z = b.real(24);
  r.diametro = b.real(32);
}

RegistroPilas a_bytes(const RegistroTERRENO& r) {
  RegistroPilas b(kTamTERRENO);
  b.pon_entero(0, r.num_terrenos);
  b.pon_entero(4, r.num_capas);
  for (int j = 1; j <= kMaxCapasTerreno; ++j) b.pon_real(8 + 8 * (j - 1), r.capa[j]);
  return b;
}

void de_bytes(const RegistroPilas& b, RegistroTERRENO& r) {
  r.num_terrenos = b.entero(0);
  r.num_capas = b.entero(4);
  for (int j = 1; j <= kMaxCapasTerreno; ++j) r.capa[j] = b.real(8 + 8 * (j - 1));
}

RegistroPilas a_bytes(const RegistroDIBPIL& r) {
  RegistroPilas b(kTamDIBPIL);
  b.pon_entero(0, r.num_dibujos);
  b.pon_entero(4, r.num_pilas);
  b.pon_entero(8, r.pila);
  for (int j = 1; j <= kMaxPilasDibujo; ++j) b.pon_entero(12 + 4 * (j - 1), r.pilas[j]);
  return b;
}

void de_bytes(const RegistroPilas& b, RegistroDIBPIL& r) {
  r.num_dibujos = b.entero(0);
  r.num_pilas = b.entero(4);
  r.pila = b.entero(8);
  for (int j = 1; j <= kMaxPilasDibujo; ++j) r.pilas[j] = b.entero(12 + 4 * (j - 1));
}

// Texts are kept as UTF-8 in memory and stored in the system's code page.
RegistroPilas a_bytes(const RegistroGSC& r) {
  RegistroPilas b(kTamGSC);
  b.pon_entero(4, r.tipo);
  for (int j = 1; j <= kTextosZapataGSC; ++j)
    b.pon_cadena(kZapataGSC[j - 1], utf8_a_cp1252(r.textos_zapata[j]), kCapacidadTextoGSC);
  for (const auto& c : kCamposEncepadoGSC) {
    if (c.entero)
      b.pon_entero(c.desplazamiento, r.enteros_encepado[c.indice]);
    else
      b.pon_cadena(c.desplazamiento, utf8_a_cp1252(r.textos_encepado[c.indice]),
                   kCapacidadTextoGSC);
  }
  return b;
}

void de_bytes(const RegistroPilas& b, RegistroGSC& r) {
  r.tipo = b.entero(4);
  for (int j = 1; j <= kTextosZapataGSC; ++j)
    r.textos_zapata[j] = cp1252_a_utf8(b.cadena(kZapataGSC[j - 1], kCapacidadTextoGSC));
  for (const auto& c : kCamposEncepadoGSC) {
    if (c.entero)
      r.enteros_encepado[c.indice] = b.entero(c.desplazamiento);
    else
      r.textos_encepado[c.indice] =
          cp1252_a_utf8(b.cadena(c.desplazamiento, kCapacidadTextoGSC));
  }
}

RegistroPilas a_bytes(const RegistroTRAMOPIL& r) {
  RegistroPilas b(kTamTRAMOPIL);
  for (int i = 1; i <= kMaxTramosPil; ++i) {
    b.pon_entero(4 * (i - 1), r.num_entradas[i]);
    b.pon_real(240 + 8 * (i - 1), r.longitud[i]);
  }
  for (int j = 1; j <= kMaxEntradasTramo; ++j)
    for (int i = 1; i <= kMaxTramosConEntradas; ++i)
      b.pon_entero(40 + 20 * (j - 1) + 4 * (i - 1), r.entrada[j][i]);
  return b;
}

void de_bytes(const RegistroPilas& b, RegistroTRAMOPIL& r) {
  for (int i = 1; i <= kMaxTramosPil; ++i) {
    r.num_entradas[i] = b.entero(4 * (i - 1));
    r.longitud[i] = b.real(240 + 8 * (i - 1));
  }
  for (int j = 1; j <= kMaxEntradasTramo; ++j)
    for (int i = 1; i <= kMaxTramosConEntradas; ++i)
      r.entrada[j][i] = b.entero(40 + 20 * (j - 1) + 4 * (i - 1));
}

// ---------------------------------------------------------------- file families

namespace {

constexpr FamiliaPilas<RegistroSZ> kSZ{{"SZ.TMP", kTamSZ, "\\sz.tmp", true}};
constexpr FamiliaPilas<RegistroGSZ> kGSZ{{"GSZ.TMP", kTamGSZ, "\\gsz.tmp", true}};
constexpr FamiliaPilas<RegistroPILOTCIM> kPILOTCIM{
    {"PILOTCIM.TMP", kTamPILOTCIM, "\\pilotcim.tmp", true}};
constexpr FamiliaPilas<RegistroTERRENO> kTERRENO{
    {"TERRENO.TMP", kTamTERRENO, "\\terreno.tmp", true}};
constexpr FamiliaPilas<RegistroDIBPIL> kDIBPIL{{"DIBPIL.TMP", kTamDIBPIL, "\\dibpil.tmp", true}};
constexpr FamiliaPilas<RegistroGSC> kGSC{{"GSC.TMP", kTamGSC, "\\gsc.tmp", true}};
constexpr FamiliaPilas<RegistroTRAMOPIL> kTRAMOPIL{
    {"TRAMOPIL.TMP", kTamTRAMOPIL, "\\tramopil.tmp", true}};

}  // namespace

DEFINE_FAMILIA_PILAS(sz, kSZ, RegistroSZ)
DEFINE_FAMILIA_PILAS(gsz, kGSZ, RegistroGSZ)
DEFINE_FAMILIA_PILAS(pilotcim, kPILOTCIM, RegistroPILOTCIM)
DEFINE_FAMILIA_PILAS(terreno, kTERRENO, RegistroTERRENO)
DEFINE_FAMILIA_PILAS(dibpil, kDIBPIL, RegistroDIBPIL)
DEFINE_FAMILIA_PILAS(gsc, kGSC, RegistroGSC)
DEFINE_FAMILIA_PILAS(tramopil, kTRAMOPIL, RegistroTRAMOPIL)

// ---------------------------------------------------------------- creators

namespace {

// Opens the project data file at the line after a block's header (a missing block is reported by
// the search and leaves the file at its end, where every number reads as 0).
void abre_bloque_cimentacion(TArchivoTexto& f, const std::string& cabecera) {
  abre_datos_pilas(f);
  busca_cabecera_pilas(cabecera, f);
}

// A count that sizes a record table: one beyond the table is refused with the memo line of the
// guard, and the run ends with the range error (nothing is written past the table).
int cuenta_cimentacion(const std::string& bloque, const std::string& que, int cantidad,
                       int maximo) {
  if (cantidad < 0) return 0;
  if (!admite_cantidad_pilas(bloque, que, cantidad, maximo))
    throw ErrorRango(bloque + ": " + que + " (" + std::to_string(cantidad) +
                     ") supera el m\u00E1ximo de " + std::to_string(maximo));
  return cantidad;
}

// The text of a reinforcement line up to its first blank, cut to a GSC field.
std::string texto_gsc(TArchivoTexto& f) {
  return copia(lee_cadena_pilas(f.lee_linea()), 1, kCapacidadTextoGSC);
}

}  // namespace

void Creaf_f_sz(int n) {
  escribe_seguimiento("Procedimiento Creaf_f_sz");
  const std::string bloque = "**DEFINICION_ZAPATAS";
  TArchivoTexto datos;
  abre_bloque_cimentacion(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_sz(f);
  for (int s = 1; s <= n; ++s) {
    RegistroSZ r;
    r.num_escalones =
        cuenta_cimentacion(bloque, "escalones", lee_entero_pilas(datos, bloque), kMaxEscalonesSZ);
    datos.salta_linea();
    for (int j = 1; j <= r.num_escalones; ++j) {
      r.cota[j] = -lee_real_pilas(datos, bloque);
      r.tipo[j] = lee_entero_pilas(datos, bloque);
      datos.salta_linea();
    }
    escribe_tmp_sz(f, r);
  }
  cierra_tmp_sz(f);
}

void Creaf_f_Gsz() {
  escribe_seguimiento("Procedimiento Creaf_f_Gsz");
  const std::string bloque = "**ZAPATAS_SECCIONES_TIPO";
  TArchivoTexto datos;
  abre_bloque_cimentacion(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_gsz(f);
  const int tipos = lee_entero_pilas(datos, bloque);
  datos.salta_linea();
  for (int t = 1; t <= tipos; ++t) {
    RegistroGSZ r;
    r.tipo = lee_entero_pilas(datos, bloque);
    datos.salta_linea();
    r.dimension_x = lee_real_pilas(datos, bloque);
    r.dimension_y = lee_real_pilas(datos, bloque);
    datos.salta_linea();
    escribe_tmp_gsz(f, r);
  }
  cierra_tmp_gsz(f);
}

void Creaf_f_PilotCim() {
  escribe_seguimiento("Procedimiento Creaf_f_PilotCim");
  const int n = lee_numero_apoyos_pilas();
  const std::string bloque = "**CIMENTACION";
  TArchivoTexto datos;
  abre_bloque_cimentacion(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_pilotcim(f);
  for (int s = 1; s <= n; ++s) {
    RegistroPILOTCIM r;
    r.tipo_cimentacion = lee_entero_pilas(datos, bloque);
    r.tipo_terreno = lee_entero_pilas(datos, bloque);
    datos.salta_linea();
    if (r.tipo_cimentacion == 1) {
      r.pilotes_y = lee_entero_pilas(datos, bloque);
      r.pilotes_z = lee_entero_pilas(datos, bloque);
      datos.salta_linea();
      r.separacion_y = lee_real_pilas(datos, bloque);
      r.separacion_z = lee_real_pilas(datos, bloque);
      datos.salta_linea();
      r.diametro = lee_real_pilas(datos, bloque);
      datos.salta_linea();
    }
    escribe_tmp_pilotcim(f, r);
  }
  cierra_tmp_pilotcim(f);
}

void Creaf_f_Terreno() {
  escribe_seguimiento("Procedimiento Creaf_f_Terreno");
  const std::string bloque = "**TERRENO";
  TArchivoTexto datos;
  abre_bloque_cimentacion(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_terreno(f);
  const int terrenos = lee_entero_pilas(datos, bloque);
  datos.salta_linea();
  for (int t = 1; t <= terrenos; ++t) {
    RegistroTERRENO r;
    r.num_terrenos = terrenos;
    datos.salta_linea();
    r.num_capas = lee_entero_pilas(datos, bloque);
    datos.salta_linea();
    if (r.num_capas >= 2) {
      cuenta_cimentacion(bloque, "capas", r.num_capas, kMaxCapasTerreno);
      for (int j = 1; j <= r.num_capas; ++j) {
        r.capa[j] = lee_real_pilas(datos, bloque);
        datos.salta_linea();
      }
    }
    escribe_tmp_terreno(f, r);
  }
  cierra_tmp_terreno(f);
}

void Creaf_f_Dib_pil() {
  escribe_seguimiento("Procedimiento Creaf_f_Dib_pil");
  const std::string bloque = "**DIBUJO_PILAS";
  TArchivoTexto datos;
  abre_bloque_cimentacion(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_dibpil(f);
  const int dibujos = lee_entero_pilas(datos, bloque);
  datos.salta_linea();
  for (int d = 1; d <= dibujos; ++d) {
    RegistroDIBPIL r;
    r.num_dibujos = dibujos;
    r.num_pilas =
        cuenta_cimentacion(bloque, "pilas", lee_entero_pilas(datos, bloque), kMaxPilasDibujo);
    datos.salta_linea();
    r.pila = lee_entero_pilas(datos, bloque);
    datos.salta_linea();
    for (int j = 1; j <= r.num_pilas; ++j) r.pilas[j] = lee_entero_pilas(datos, bloque);
    datos.salta_linea();
    escribe_tmp_dibpil(f, r);
  }
  cierra_tmp_dibpil(f);
}

void Creaf_f_ArmCim() {
  const std::string bloque = "**TIPO_ARMADURA_CIMENTACION";
  TArchivoTexto datos;
  abre_bloque_cimentacion(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_gsc(f);
  const int tipos = lee_entero_pilas(datos, bloque);
  datos.salta_linea();
  for (int t = 1; t <= tipos; ++t) {
    RegistroGSC r;
    r.tipo = lee_entero_pilas(datos, bloque);
    datos.salta_linea();
    if (r.tipo == 0) {
      for (int j = 1; j <= kTextosZapataGSC; ++j) r.textos_zapata[j] = texto_gsc(datos);
    } else if (r.tipo == 1) {
      for (const auto& c : kCamposEncepadoGSC) {
        if (c.entero) {
          r.enteros_encepado[c.indice] = lee_entero_pilas(datos, bloque);
          datos.salta_linea();
        } else {
          r.textos_encepado[c.indice] = texto_gsc(datos);
        }
      }
    }
    escribe_tmp_gsc(f, r);
  }
  cierra_tmp_gsc(f);
}

void crea_tramos_armadura_transversal_pilas(int& numero_pilas) {
  // The pier drawings of the reinforcement program, whichever program asks.
  TArchivoTexto datos;
  const std::string dibujos = "**DIBUJO_PILAS_ARMADURAS";
  abre_bloque_cimentacion(datos, dibujos);
  numero_pilas = lee_entero_pilas(datos, dibujos);
  datos.cierra();
  const std::string bloque = "**ARMADURA_TRANSV_PILAS_DIBUJOS";
  abre_bloque_cimentacion(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_tramopil(f);
  for (int p = 1; p <= numero_pilas; ++p) {
    RegistroTRAMOPIL r;
    const int tramos =
        cuenta_cimentacion(bloque, "tramos", lee_entero_pilas(datos, bloque), kMaxTramosPil);
    datos.salta_linea();
    for (int i = 1; i <= tramos; ++i) {
      r.num_entradas[i] = cuenta_cimentacion(bloque, "armaduras del tramo",
                                             lee_entero_pilas(datos, bloque), kMaxEntradasTramo);
      if (i < tramos) r.longitud[i] = lee_real_pilas(datos, bloque);
      datos.salta_linea();
      if (r.num_entradas[i] > 0)
        cuenta_cimentacion(bloque, "tramos con armaduras", i, kMaxTramosConEntradas);
      for (int j = 1; j <= r.num_entradas[i]; ++j)
        r.entrada[j][i] = lee_entero_pilas(datos, bloque);
      datos.salta_linea();
    }
    escribe_tmp_tramopil(f, r);
  }
  cierra_tmp_tramopil(f);
}

// ---------------------------------------------------------------- accessors

std::int32_t numero_escalones_zapata(int s) { return kSZ.registro(s).num_escalones; }

std::int32_t tipo_escalon_zapata(int s, int j) { return kSZ.registro(s).tipo[j]; }

double profundidad_escalon_zapata(int s, int j) { return kSZ.registro(s).cota[j]; }

double suma_cotas_sz(int s) {
  const RegistroSZ r = kSZ.registro(s);
  double suma = 0.0;
  for (int j = 1; j <= r.num_escalones; ++j) suma += r.cota[j];
  return suma;
}

void contorno_zapata_tipo(int t, PuntosContornoPilas& puntos) {
  const RegistroGSZ r = kGSZ.registro(t);
  const double a = r.dimension_x / 2.0;
  const double b = r.dimension_y / 2.0;
  const double esquinas[4][2] = {{-a, -b}, {a, -b}, {a, b}, {-a, b}};
  for (int k = 1; k <= 4; ++k) puntos[k] = Reg_Punto3d{1, esquinas[k - 1][0], esquinas[k - 1][1], 0.0};
}

void contorno_pilote(int s, PuntosContornoPilas& puntos, int n) {
  if (n > kMaxPuntosContorno) throw ErrorRango("Demasiados puntos en el contorno del pilote");
  const double radio = kPILOTCIM.registro(s).diametro / 2.0;
  for (int k = 1; k <= n; ++k) {
    const double angulo = (k - 1) * (2.0 * std::numbers::pi / n);
    puntos[k] = Reg_Punto3d{1, radio * std::cos(angulo), radio * std::sin(angulo), 0.0};
  }
}

double calcula_profundidad_terreno(int t, double factor) {
  const RegistroTERRENO r = kTERRENO.registro(t);
  if (r.num_capas < 2) return 0.0;
  double profundidad = 0.0;
  for (int j = 1; j < r.num_capas; ++j) profundidad += r.capa[j];
  return profundidad + r.capa[r.num_capas] * factor;
}

double calcula_longitud_pilote(int s) {
  // The depth of the support's own terrain type (the record's second integer), the last layer
  // measured in pile diameters.
  const RegistroPILOTCIM r = kPILOTCIM.registro(s);
  return -calcula_profundidad_terreno(r.tipo_terreno, r.diametro);
}
