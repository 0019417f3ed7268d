#include "drawings/culverts/lectura_murotipo.hpp"

#include <algorithm>

#include <string_view>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/abutments/lectura_estribos.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "ui/servicios.hpp"

namespace {

const char* const kCabeceraMurosMT = "**MUROS";
const char* const kCabeceraCimentacionMT = "**ARMADURA_CIMENTACION";
const char* const kCabeceraRecubrimientoMT = "**RECUBRIMIENTO_CIMENTACION";
const char* const kCabeceraMuroMT = "**ARMADURA_MURO";

TCampos campos_murotipo(const std::string& linea) {
  int n = 0;
  return campos_linea_planos(linea, n);
}

// The fields of a span line, split at blanks: up to 80 fields (2 + 2 x 39 entries), the slots
// after the last one "x". The shared splitter fills ten "x" slots past the last field inside its
// table of 80, so it cannot hold a full line of 39 entries; what lies past field 80 is a comment.
std::vector<std::string> campos_tramo_murotipo(const std::string& linea) {
  std::vector<std::string> c(1);  // slot 0 unused
  std::size_t pos = 0;
  while (c.size() <= 80) {
    pos = linea.find_first_not_of(' ', pos);
    if (pos == std::string::npos) break;
    const std::size_t fin = linea.find(' ', pos);
    c.push_back(linea.substr(pos, fin == std::string::npos ? std::string::npos : fin - pos));
    if (fin == std::string::npos) break;
    pos = fin;
  }
  c.resize(81 + 10, "x");
  return c;
}

bool linea_vacia_murotipo(std::string_view linea) {
  return linea.find_first_not_of(" \t") == std::string_view::npos;
}

// A count normalised under its datum name (a field that is no number reads 0).
int entero_normalizado_murotipo(std::string valor, const std::string& nombre) {
  convierte_formato_dato(valor, nombre);
  return convierte_entero_sistema(valor);
}

// A real written with the point; anything else ends the request with the conversion error.
double real_murotipo(const std::string& texto) {
  double v = 0.0;
  if (!convierte_real(texto, v)) throw ErrorConversion("'" + texto + "' no es un valor real válido");
  return v;
}

// A count beyond its table: "Error" and the block and limit on the memo (a negative count, which
// no table holds: "fuera de 0..<limit>").
void rechaza_cantidad_murotipo(const std::string& bloque, const std::string& que,
                               long long cantidad, int maximo) {
  escribe_mensaje_menu("Error");
  escribe_mensaje_menu(bloque + ": " + que + " (" + std::to_string(cantidad) +
                       (cantidad < 0 ? ") fuera de 0.." : ") supera el máximo de ") +
                       std::to_string(maximo));
}

// A reinforcement block the search did not find (it has written "Error" and "Falta <block>"):
// the drawings cannot be made without it, so the run ends naming the block and the point file.
void exige_bloque_murotipo(TArchivoTexto& f, const std::string& bloque) {
  if (!f.fin_archivo()) return;
  f.cierra();
  detiene_programa("falta " + bloque + " en el archivo de puntos " + ruta_pantalla(ArchivoDatos));
}

void error_lectura_armadura_murotipo() {
  escribe_mensaje_menu("Error leyendo armadura en " + ruta_pantalla(ArchivoDatos));
}

// The six notation fields of a group from the first field of a line.
void asigna_notacion_murotipo(grupo_barras_prefabricado& g, const std::string& campo) {
  double valor = 0.0;
  descompone_notacion_armadura(campo, valor, g.N1, g.PHI1, g.S1, g.N2, g.PHI2, g.S2);
}

double cuantia_grupo_murotipo(const grupo_barras_prefabricado& g) {
  return cuantia_armadura_murotipo(g.N1, g.PHI1, g.S1, g.N2, g.PHI2, g.S2);
}

// A full path in the system's form ("\..." or "D:\...") or the host's ("/...").
bool es_ruta_completa_murotipo(const std::string& nombre) {
  if (nombre.empty()) return false;
  if (nombre[0] == '\\' || nombre[0] == '/') return true;
  return nombre.size() > 1 && nombre[1] == ':';
}

// Footing merge: the group keeps the larger quantity; a change of a group that already held
// steel is told to the user.
void combina_cimentacion_murotipo(grupo_barras_prefabricado& g, const std::string& campo) {
  grupo_barras_prefabricado nuevo;
  asigna_notacion_murotipo(nuevo, campo);
  const double anterior = cuantia_grupo_murotipo(g);
  const double actual = cuantia_grupo_murotipo(nuevo);
  if (anterior == actual) return;
  if (anterior > 0.0)
    muestra_mensaje("El armado de cimentación en el fichero " + ruta_pantalla(ArchivoDatos) +
                    " es diferente que el anterior, se armará con la mayor cuantía");
  if (actual > anterior) {
    g.N1 = nuevo.N1;
    g.PHI1 = nuevo.PHI1;
    g.S1 = nuevo.S1;
    g.N2 = nuevo.N2;
    g.PHI2 = nuevo.PHI2;
    g.S2 = nuevo.S2;
  }
}

void lee_cimentacion_murotipo(datos_muros_ARMADURA_prefabricado& armadura) {
  auto& z = armadura.armadura_zapatas_PREFABRICADO;
  grupo_barras_prefabricado* const grupos[9] = {
      &z.principal_inferior,  &z.principal_superior,  &z.principal_talon,
      &z.reparto_superior,    &z.reparto_inferior,    &z.perimetral,
      &z.principal_inferior2, &z.principal_superior2, &z.principal_talon2};
  TArchivoTexto f;
  abre_lectura(f, ArchivoDatos);
  busca_cabecera_planos(kCabeceraCimentacionMT, f);
  exige_bloque_murotipo(f, kCabeceraCimentacionMT);
  for (auto* g : grupos) {
    const std::string linea = f.lee_linea();
    if (linea_vacia_murotipo(linea)) {
      error_lectura_armadura_murotipo();
      continue;
    }
    combina_cimentacion_murotipo(*g, campos_murotipo(linea)[1]);
  }
  f.cierra();
}

void lee_recubrimiento_murotipo(datos_muros_ARMADURA_prefabricado& armadura) {
  TArchivoTexto f;
  abre_lectura(f, ArchivoDatos);
  busca_cabecera_planos(kCabeceraRecubrimientoMT, f);
  exige_bloque_murotipo(f, kCabeceraRecubrimientoMT);
  const std::string linea = f.lee_linea();
  if (linea_vacia_murotipo(linea)) {
    error_lectura_armadura_murotipo();
  } else {
    const TCampos c = campos_murotipo(linea);
    const double r1 = real_murotipo(c[1]);
    const double r2 = real_murotipo(c[2]);
    const double r3 = real_murotipo(c[3]);
    armadura.recubrimiento_1 = r1;
    armadura.recubrimiento_2 = r2;
    armadura.recubrimiento_3 = r3;
  }
  f.cierra();
}

// A count line of "**ARMADURA_MURO": false (after the memo line) when it is empty.
bool lee_cuenta_muro_murotipo(TArchivoTexto& f, int& cuenta) {
  const std::string linea = f.lee_linea();
  if (linea_vacia_murotipo(linea)) {
    error_lectura_armadura_murotipo();
    return false;
  }
  cuenta = convierte_entero_sistema(campos_murotipo(linea)[1]);
  return true;
}

// The wall block; false when a count was refused (the rest of the block is not read).
bool lee_bloque_muro_murotipo(TArchivoTexto& f, ARMADURA_MURO_PREFABRICADO& m,
                              geometria_panel_prefabricado& geometria) {
  int ultima = 0;
  int n = 0;
  if (lee_cuenta_muro_murotipo(f, n)) {
    // A negative count was kept as it was read and reached the drawings as a count of bars.
    if (n < 0 || n > kMaxBarrasMuroMurotipo) {
      rechaza_cantidad_murotipo(kCabeceraMuroMT, "la cantidad de refuerzos de cara de tierras", n,
                                kMaxBarrasMuroMurotipo);
      return false;
    }
    m.numero_refuerzo_cara_tierras = n;
    ultima = n;
    for (int i = 1; i <= n; ++i) {
      const TCampos c = campos_murotipo(f.lee_linea());
      auto& g = m.refuerzo_cara_tierras[i];
      asigna_notacion_murotipo(g, c[1]);
      g.L = real_murotipo(c[2]);
      g.SEP_V = real_murotipo(c[3]);
    }
  }
  int cercos = 0;
  if (lee_cuenta_muro_murotipo(f, cercos)) {
    if (cercos < 0 || cercos > kMaxBarrasMuroMurotipo) {
      rechaza_cantidad_murotipo(kCabeceraMuroMT, "la cantidad de niveles de cercos", cercos,
                                kMaxBarrasMuroMurotipo);
      return false;
    }
    m.numero_cercos = cercos;
    geometria.numero_cercos = cercos;
    ultima = cercos;
    for (int i = 1; i <= cercos; ++i) {
      const TCampos c = campos_murotipo(f.lee_linea());
      asigna_notacion_murotipo(m.cercos[i], c[1]);
      if (i < cercos) {
        m.cercos[i].L = real_murotipo(c[2]);
        geometria.cotas_cercos[i] = m.cercos[i].L;
      }
    }
  }
  m.numero_h_cara_tierras = ultima;
  for (int i = 1; i <= ultima; ++i)
    asigna_notacion_murotipo(m.h_cara_tierras[i], campos_murotipo(f.lee_linea())[1]);

  asigna_notacion_murotipo(m.vertical_cara_exterior_izq, campos_murotipo(f.lee_linea())[1]);
  asigna_notacion_murotipo(m.vertical_cara_exterior_der, campos_murotipo(f.lee_linea())[1]);
  {
    const TCampos c = campos_murotipo(f.lee_linea());
    asigna_notacion_murotipo(m.vertical_contrafuerte, c[1]);
    m.contrafuerte_valor_1 = real_murotipo(c[2]);
    m.contrafuerte_valor_2 = real_murotipo(c[3]);
  }
  {
    const TCampos c = campos_murotipo(f.lee_linea());
    asigna_notacion_murotipo(m.v_laterales, c[1]);
    m.v_laterales.VECES = 1;
    double* const descuentos[3] = {&m.v_laterales_descuento_1, &m.v_laterales_descuento_2,
                                   &m.v_laterales_descuento_3};
    for (int i = 0; i < 3; ++i) {
      const double d = real_murotipo(c[i + 2]);
      if (d > 0.0) *descuentos[i] = d;
    }
  }
  asigna_notacion_murotipo(m.patas, campos_murotipo(f.lee_linea())[1]);
  m.patas.VECES = 1;
  m.patas.CAPAS = 1;
  asigna_notacion_murotipo(m.patas2, campos_murotipo(f.lee_linea())[1]);
  asigna_notacion_murotipo(m.u, campos_murotipo(f.lee_linea())[1]);
  m.u.CAPAS = 1;
  asigna_notacion_murotipo(m.vertical_cara_exterior_CEN, campos_murotipo(f.lee_linea())[1]);
  return true;
}

}  // namespace

bool lee_cantidad_muros_murotipo(DATOS_CANT_MURO_PREFABRICADO& muros) {
  resultado_es();
  if (!existe_archivo(ArchivoDatos)) {
    muestra_error_ok("Error no existe archivo   " + ruta_pantalla(ArchivoDatos));
    return false;
  }
  bool encontrado = true;
  if (!comprueba_archivo_y_cabecera(ArchivoDatos, "", kCabeceraMurosMT, encontrado)) return false;
  const bool leido = lee_muros_murotipo(ArchivoDatos, muros, kCabeceraMurosMT);
  escribe_mensaje_menu("Cantidad de Muros Tipo a dibujar :" + std::to_string(muros.numero_muros));
  return leido;
}

bool lee_muros_murotipo(const std::string& archivo, DATOS_CANT_MURO_PREFABRICADO& muros,
                        const std::string& cabecera) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  busca_cabecera_planos(cabecera, f);
  // A count beyond its table: the memo lines, no wall read, the file closed.
  const auto rechaza = [&](const std::string& que, long long cantidad, int maximo) {
    rechaza_cantidad_murotipo(cabecera, que, cantidad, maximo);
    muros.numero_muros = 0;
    f.cierra();
    return false;
  };
  const int numero = entero_normalizado_murotipo(campos_murotipo(f.lee_linea())[1],
                                                 "cantidad de MUROS");
  if (numero > kMaxMurosMurotipo) return rechaza("la cantidad de muros", numero, kMaxMurosMurotipo);
  muros.numero_muros = numero;
  if (numero <= 0) {
    f.cierra();
    ui::servicios().dialogo_mensaje("Error la cantidad de Muros es INCORRECTO ,cabecera **Estribos",
                                    ui::TipoMensaje::mtError, ui::mbCancel);
    return false;
  }
  for (int i = 1; i <= numero; ++i) {
    MURO_PREFABRICADO& muro = muros.muros[i];
    const int tramos = entero_normalizado_murotipo(campos_murotipo(f.lee_linea())[1],
                                                   "cantidad de TRAMOS");
    if (tramos > kMaxTramosMurotipo)
      return rechaza("la cantidad de tramos del muro " + std::to_string(i), tramos,
                     kMaxTramosMurotipo);
    muro.numero_tramos = tramos;
    for (int j = 1; j <= tramos; ++j) {
      MURO_PREFABRICADO_TIPO& tramo = muro.tramos[j];
      const std::vector<std::string> c = campos_tramo_murotipo(f.lee_linea());
      const int paneles = entero_normalizado_murotipo(c[1], "cantidad de TRAMOS");
      if (paneles > kMaxPanelesLineaMurotipo)
        return rechaza("la cantidad de paneles del tramo " + std::to_string(j) + " del muro " +
                           std::to_string(i),
                       paneles, kMaxPanelesLineaMurotipo);
      tramo.numero_paneles = paneles;
      long long total = 0;
      for (int k = 1; k <= paneles; ++k) {
        PANEL_PREFABRICADO_TIPO& panel = tramo.paneles[k];
        panel.cantidad = convierte_entero_sistema(c[2 * k]);
        // Each panel of the span is set out and drawn: 2,147,483,647 of them never ended.
        total += std::max(panel.cantidad, 0);
        if (total > kMaxPanelesTramoMurotipo)
          return rechaza("el total de paneles del tramo " + std::to_string(j) + " del muro " +
                             std::to_string(i),
                         total, kMaxPanelesTramoMurotipo);
        panel.archivo_tipo = c[2 * k + 1];
        if (k == paneles) tramo.longitud_tramo = real_murotipo(c[2 * k + 2]);
      }
    }
  }
  f.cierra();
  return true;
}

bool lee_panel_tipo_murotipo(geometria_panel_prefabricado& geometria, const std::string& archivo) {
  const std::string ruta = es_ruta_completa_murotipo(archivo) ? archivo : CarpetaProyecto + archivo;
  // Drawing on with the previous panel's geometry would draw a panel that is not there: the run
  // ends, naming the file and the point file whose "**MUROS" names it.
  const std::string nombrado = " (lo nombra **MUROS en " + ruta_pantalla(ArchivoDatos) + ")";
  // An error an earlier step left pending (and has told) must not read as this file missing.
  resultado_es();
  if (!existe_archivo(ruta)) {
    muestra_error_ok("Error no existe archivo   " + ruta_pantalla(ruta));
    detiene_programa("no existe el archivo de tipo de panel " + ruta_pantalla(ruta) + nombrado);
  }
  if (!CarpetaProyecto.empty()) fija_carpeta_actual(CarpetaProyecto);
  bool hay_datos = false;
  comprueba_cabecera_archivo("**DATOS", hay_datos, "", ruta);
  if (!hay_datos) {
    escribe_mensaje_menu("No existe la cabecera **DATOS");
    muestra_error_ok("Error no existe cabecera  **DATOS");
    detiene_programa("falta **DATOS en el archivo de tipo de panel " + ruta_pantalla(ruta) +
                     nombrado);
  }
  lee_geometria_panel_murotipo(ruta, geometria, "**DATOS");
  return true;
}

void lee_geometria_panel_murotipo(const std::string& archivo, geometria_panel_prefabricado& g,
                                  const std::string& cabecera) {
  struct Valor {
    const char* nombre;
    double geometria_panel_prefabricado::*campo;
  };
  using G = geometria_panel_prefabricado;
  static const Valor valores[26] = {
      {"H1", &G::H1}, {"H2", &G::H2}, {"H4", &G::H4}, {"HZ", &G::HZ}, {"HD", &G::HD},
      {"B1", &G::B1}, {"B2", &G::B2}, {"B3", &G::B3}, {"B4", &G::B4}, {"B5", &G::B5},
      {"B6", &G::B6}, {"B7", &G::B7}, {"BC", &G::BC}, {"BD", &G::BD}, {"R1", &G::R1},
      {"R2", &G::R2}, {"P1", &G::P1}, {"P2", &G::P2}, {"P3", &G::P3}, {"P4", &G::P4},
      {"P5", &G::P5}, {"Xt", &G::Xt}, {"E", &G::E},   {"Z1", &G::Z1}, {"Z2", &G::Z2},
      {"resguardo", &G::resguardo}};
  for (int i = 1; i <= kMaxCotasCercosMurotipo; ++i) g.cotas_cercos[i] = 0.0;
  TArchivoTexto f;
  abre_lectura_planos(f, "", archivo);
  busca_cabecera_planos(cabecera, f);
  for (const Valor& v : valores)
    g.*v.campo = real_normalizado_planos(campos_murotipo(f.lee_linea())[1], v.nombre);
  f.cierra();
}

void lee_armadura_murotipo(datos_muros_ARMADURA_prefabricado& armadura, const std::string& tipo,
                           geometria_panel_prefabricado& geometria,
                           const DATOS_CANT_MURO_PREFABRICADO& /*muros*/) {
  if (tipo == "CIMENTACION" || tipo == "MURO") lee_cimentacion_murotipo(armadura);
  lee_recubrimiento_murotipo(armadura);
  if (tipo != "MURO") return;
  TArchivoTexto f;
  abre_lectura(f, ArchivoDatos);
  busca_cabecera_planos(kCabeceraMuroMT, f);
  exige_bloque_murotipo(f, kCabeceraMuroMT);
  lee_bloque_muro_murotipo(f, armadura.armadura_muro_prefabricado, geometria);
  f.cierra();
}
