// Readers of the deck geometry: spans, sections, diaphragm widths, voids, drawn sections and the
// plan widths of the reinforcement plans.

#include "drawings/decks/lectura_geometria_tablero.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The title line of the deck setting-out listing (".Re0"), searched as a part of a line.
constexpr const char* kTituloReplanteoGeometria =
    "REPLANTEO DEL TABLERO RESPECTO DEL EJE DEL PUENTE";

// Opens a file of the readers with abre_lectura (a failure shows its box and leaves the file
// closed: it then reads as empty) and, when it opened, finds `cabecera` (none for nullptr). Records
// in `informado` whether the memo got an error report.
void abre_geometria_tablero(TArchivoTexto& f, const std::string& ruta, const char* cabecera,
                            bool& informado) {
  abre_lectura(f, ruta);
  if (!f.abierto() || cabecera == nullptr) return;
  busca_cabecera_tablero_planos(cabecera, f);
  if (f.fin_archivo()) informado = true;
}

// Reports the pending I/O error (if any) for `contexto`, recording that the memo got it.
void comprueba_io_geometria(const std::string& contexto, bool& informado) {
  if (error_es_pendiente() != 0) informado = true;
  muestra_error_io_tablero(contexto);
}

// Leaves the malformed-number error pending unless another error is already waiting.
void marca_numero_malformado() {
  if (error_es_pendiente() == 0) fija_error_es(106);
}

// The fields of the next line (none for a closed file or at its end).
TCampos campos_linea_geometria(TArchivoTexto& f, int& n) {
  TCampos campos;
  n = 0;
  if (!f.abierto() || f.fin_archivo()) return campos;
  separa_campos(f.lee_linea(), ' ', n, campos);
  return campos;
}

// Values 1..n of the next line as reals; 0 past the end of the line.
std::vector<double> reales_linea_geometria(TArchivoTexto& f, int n) {
  std::vector<double> valores(static_cast<std::size_t>(n) + 1, 0.0);
  int campos_leidos = 0;
  const TCampos campos = campos_linea_geometria(f, campos_leidos);
  for (int k = 1; k <= std::min(n, campos_leidos); ++k) {
    bool ok = false;
    double x = 0.0;
    lee_real_flag(campos[k], x, ok);
    if (ok) {
      valores[static_cast<std::size_t>(k)] = x;
    } else {
      marca_numero_malformado();
    }
  }
  return valores;
}

// A field read as an integer (0 and the malformed-number error when it is not one).
int entero_campo_geometria(const std::string& campo) {
  bool ok = false;
  int valor = 0;
  lee_entero_flag(campo, valor, ok);
  if (ok) return valor;
  marca_numero_malformado();
  return 0;
}

// The first value of the next line as an integer (0 for an empty line or at the end).
int entero_linea_geometria(TArchivoTexto& f) {
  int n = 0;
  const TCampos campos = campos_linea_geometria(f, n);
  return n >= 1 ? entero_campo_geometria(campos[1]) : 0;
}

// The first integer under `cabecera` of the data file (0 when missing).
int entero_bajo_cabecera_tablero(const std::string& cabecera) {
  TArchivoTexto f;
  bool informado = false;
  abre_geometria_tablero(f, ArchivoDatos, cabecera.c_str(), informado);
  const int valor = entero_linea_geometria(f);
  f.cierra();
  comprueba_io_geometria(cabecera, informado);
  return valor;
}

// Clears the progress line at the end of a reader, unless an error report followed it: the user
// reads that report in the memo.
void termina_lectura_geometria(bool informado) {
  if (!informado) borra_memo_menu();
}

// Plan widths 1..9 of a deck that is not a box girder, from values 2, 7, 8 and 9 of a section.
void anchos_planta_desde_valores(double v2, double v7, double v8, double v9,
                                 Reg_AnchosPlanta& anchos) {
  anchos[1] = v2 / 2.0;
  anchos[2] = v7 / 2.0;
  anchos[3] = anchos[2] - v8 * v9;
  anchos[4] = anchos[3] - 0.08;
  anchos[5] = 0.0;
  anchos[6] = anchos[1];
  anchos[7] = anchos[1] - 0.09;
  anchos[8] = anchos[3];
  anchos[9] = anchos[3];
}

// Plan widths 1..9 of a box girder: the second line of BaseObra + ".caj".
void lee_anchos_cajon_tablero(Reg_AnchosPlanta& anchos) {
  const std::string ruta = BaseObra + ".caj";
  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (f.abierto() && !f.fin_archivo()) f.salta_linea();
  const std::vector<double> v = reales_linea_geometria(f, 9);
  f.cierra();
  bool informado = false;
  comprueba_io_geometria(ruta_pantalla(ruta), informado);
  for (int k = 1; k <= 9; ++k) anchos[k] = v[static_cast<std::size_t>(k)];
}

}  // namespace

void lee_luces_tablero(int vanos, int divisiones, Reg_LucesTablero& luces) {
  escribe_mensaje_menu("Leyendo Luces");
  const int puntos = std::max(1, vanos * divisiones + 1);
  comprueba_limite_tablero(kCabeceraReplanteoPlanta, puntos, kMaxPuntosReplanteoLuces);
  comprueba_limite_tablero(CabecerasTablero[1], vanos, kMaxVanosTablero);
  bool informado = false;

  TArchivoTexto f;
  abre_geometria_tablero(f, BaseObra + ".re1", kCabeceraReplanteoPlanta, informado);
  std::vector<double> x(static_cast<std::size_t>(puntos) + 1, 0.0);
  std::vector<double> y(x.size(), 0.0);
  // Plan coordinates (values 3 and 4) taken relative to the first point.
  for (int k = 1; k <= puntos; ++k) {
    const std::vector<double> v = reales_linea_geometria(f, 4);
    const auto p = static_cast<std::size_t>(k);
    x[p] = v[3];
    y[p] = v[4];
    if (k > 1) {
      x[p] -= x[1];
      y[p] -= y[1];
    }
  }
  x[1] = 0.0;
  y[1] = 0.0;
  comprueba_io_geometria(kCabeceraReplanteoPlanta, informado);
  f.cierra();

  luces.numero_vanos = std::max(0, vanos);
  double total = 0.0;
  for (int i = 1; i <= vanos; ++i) {
    double luz = 0.0;
    for (int j = 1; j <= divisiones; ++j) {
      const auto a = static_cast<std::size_t>((i - 1) * divisiones + j);
      luz += std::hypot(x[a + 1] - x[a], y[a + 1] - y[a]);
    }
    luces.luces[i] = luz;
    total += luz;
  }
  redondea_a_centesimas(total);
  luces.longitud_total = total;
  termina_lectura_geometria(informado);
}

void lee_secciones_tablero(int vanos, int divisiones, Reg_SeccionesTablero& secciones) {
  escribe_mensaje_menu("Leyendo Secciones");
  if (!CarpetaTrabajoPlanos.empty()) fija_carpeta_actual(CarpetaTrabajoPlanos);
  const int numero = std::max(1, vanos * divisiones + 1);
  comprueba_limite_tablero(kCabeceraReplanteoPlanta, numero, kMaxSeccionesTablero);
  bool informado = false;

  TArchivoTexto intermedias;
  TArchivoTexto riostras;
  TArchivoTexto replanteo_planta;
  TArchivoTexto replanteo_tablero;
  abre_geometria_tablero(intermedias, BaseObra + ".Int", kCabeceraSeccionesIntermedias, informado);
  abre_geometria_tablero(riostras, BaseObra + ".Rio", kCabeceraGeometriaRiostras, informado);
  abre_geometria_tablero(replanteo_planta, BaseObra + ".Re1", kCabeceraReplanteoPlanta, informado);
  abre_geometria_tablero(replanteo_tablero, BaseObra + ".Re0", nullptr, informado);
  if (replanteo_tablero.abierto()) {
    bool encontrado = false;
    cabecera_contiene(kTituloReplanteoGeometria, replanteo_tablero, encontrado);
    if (encontrado) replanteo_tablero.salta_lineas(5);
  }

  secciones.numero_secciones = numero;
  for (int i = 1; i <= numero; ++i) {
    Reg_SeccionTablero& s = secciones.secciones[i];
    // The sections at the supports (the first and the last included) are the diaphragms.
    s.riostra = divisiones <= 0 || (i - 1) % divisiones == 0;
    const std::vector<double> g = reales_linea_geometria(s.riostra ? riostras : intermedias, 9);
    for (int k = 1; k <= 9; ++k) s.geometria[k] = g[static_cast<std::size_t>(k)];
    comprueba_io_geometria(s.riostra ? kCabeceraGeometriaRiostras : kCabeceraSeccionesIntermedias,
                           informado);

    const std::vector<double> a = reales_linea_geometria(replanteo_planta, 6);
    s.acimut_eje = a[5];
    s.acimut_seccion = a[6];
    comprueba_io_geometria(kCabeceraReplanteoPlanta, informado);

    const std::vector<double> r = reales_linea_geometria(replanteo_tablero, 8);
    constexpr std::array<std::size_t, 6> kValoresReplanteo = {2, 3, 4, 6, 7, 8};
    for (int k = 1; k <= 6; ++k)
      s.replanteo[k] = r[kValoresReplanteo[static_cast<std::size_t>(k - 1)]];
    comprueba_io_geometria("", informado);
  }
  intermedias.cierra();
  riostras.cierra();
  replanteo_planta.cierra();
  replanteo_tablero.cierra();
  termina_lectura_geometria(informado);
}

void lee_ancho_riostra_tablero(Reg_SeccionesTablero& secciones) {
  escribe_mensaje_menu("Leyendo ancho de Riostra");
  const std::string& cabecera = CabecerasTablero[9];
  bool informado = false;
  TArchivoTexto f;
  abre_geometria_tablero(f, ArchivoDatos, cabecera.c_str(), informado);
  const std::vector<double> v = reales_linea_geometria(f, 2);
  f.cierra();
  comprueba_io_geometria(cabecera, informado);
  secciones.ancho_riostra_extremo = v[1];
  secciones.ancho_riostra_apoyo = v[2];
  termina_lectura_geometria(informado);
}

void lee_aligeramientos_tablero(Reg_AligeramientosTablero& aligeramientos,
                                Reg_HuecosTablero& huecos) {
  escribe_mensaje_menu("Leyendo Aligeramientos");
  const std::string& cabecera = CabecerasTablero[2];
  bool informado = false;
  TArchivoTexto f;
  abre_geometria_tablero(f, ArchivoDatos, cabecera.c_str(), informado);

  const int grupos = std::max(0, entero_linea_geometria(f));
  comprueba_limite_tablero(cabecera, grupos, kMaxGruposHuecos);
  huecos.numero_grupos = grupos;
  for (int g = 1; g <= grupos; ++g) {
    const int m = std::max(0, entero_linea_geometria(f));
    comprueba_limite_tablero(cabecera, m, kMaxHuecosGrupo);
    GrupoHuecosTablero& grupo = huecos.grupos[g];
    grupo.numero_huecos = m;
    for (int h = 1; h <= m; ++h) {
      int n = 0;
      const TCampos campos = campos_linea_geometria(f, n);
      HuecoTablero& hueco = grupo.huecos[h];
      hueco.tipo = n >= 1 ? entero_campo_geometria(campos[1]) : 0;
      for (int k = 1; k <= 5; ++k) {
        double x = 0.0;
        if (k + 1 <= n) {
          bool ok = false;
          lee_real_flag(campos[k + 1], x, ok);
          if (!ok) {
            x = 0.0;
            marca_numero_malformado();
          }
        }
        hueco.valores[k] = x;
      }
    }
  }

  const int tramos = std::max(0, entero_linea_geometria(f));
  comprueba_limite_tablero(cabecera, tramos, kMaxTramosAligerados);
  aligeramientos.numero_tramos = tramos;
  for (int t = 1; t <= tramos; ++t) {
    int n = 0;
    const TCampos campos = campos_linea_geometria(f, n);
    const auto real = [&](int k) {
      double x = 0.0;
      bool ok = false;
      if (k > n) return 0.0;
      lee_real_flag(campos[k], x, ok);
      if (ok) return x;
      marca_numero_malformado();
      return 0.0;
    };
    TramoAligeradoTablero& tramo = aligeramientos.tramos[t];
    tramo.abscisa_inicial = real(1);
    tramo.abscisa_final = real(2);
    tramo.grupo_inicial = n >= 3 ? entero_campo_geometria(campos[3]) : 0;
    tramo.grupo_final = n >= 4 ? entero_campo_geometria(campos[4]) : 0;
  }
  f.cierra();
  comprueba_io_geometria(cabecera, informado);
  termina_lectura_geometria(informado);
}

void cuenta_aligeramientos_tablero(int& grupos, int& maximo_huecos, int& tramos) {
  const std::string& cabecera = CabecerasTablero[2];
  bool informado = false;
  TArchivoTexto f;
  abre_geometria_tablero(f, ArchivoDatos, cabecera.c_str(), informado);
  // Each count within its table before anything runs by it. A voided slab has a dozen voids across
  // at most and a few arrangements of them along the deck: 50 groups of 50 voids and 80 voided
  // stretches hold any deck a road carries.
  grupos = std::max(0, entero_linea_geometria(f));
  comprueba_cuenta_tablero(cabecera, ArchivoDatos, "grupos de huecos", grupos, 0,
                           kMaxGruposHuecos);
  maximo_huecos = 0;
  for (int g = 1; g <= grupos; ++g) {
    const int m = std::max(0, entero_linea_geometria(f));
    comprueba_cuenta_tablero(cabecera, ArchivoDatos, "huecos del grupo " + std::to_string(g), m, 0,
                             kMaxHuecosGrupo);
    maximo_huecos = std::max(maximo_huecos, m);
    if (f.abierto()) f.salta_lineas(m);
  }
  tramos = std::max(0, entero_linea_geometria(f));
  comprueba_cuenta_tablero(cabecera, ArchivoDatos, "tramos aligerados", tramos, 0,
                           kMaxTramosAligerados);
  f.cierra();
  comprueba_io_geometria(cabecera, informado);
}

void lee_num_grupos_aligeramiento(int& numero) {
  numero = entero_bajo_cabecera_tablero(CabecerasTablero[2]);
}

void lee_secciones_dibujo_geometria(Reg_SeccionesDibujo& secciones) {
  const std::string& cabecera = CabecerasTablero[20];
  bool informado = false;
  TArchivoTexto f;
  abre_geometria_tablero(f, ArchivoDatos, cabecera.c_str(), informado);
  const int numero = std::max(0, entero_linea_geometria(f));
  comprueba_limite_tablero(cabecera, numero, kMaxSeccionesDibujo);
  secciones.numero = numero;
  for (int i = 1; i <= numero; ++i) {
    SeccionDibujoTablero& s = secciones.secciones[i];
    s.seccion = entero_linea_geometria(f);
    s.marca_e = false;
    s.marca_s = false;
    comprueba_io_geometria(cabecera, informado);
  }
  f.cierra();
}

void lee_num_secciones_geometria(int& numero) {
  numero = entero_bajo_cabecera_tablero(CabecerasTablero[20]);
}

void lee_seccion_tipo_dibujo(Reg_SeccionesTablero& secciones) {
  secciones.seccion_tipo = entero_bajo_cabecera_tablero(CabecerasTablero[21]);
}

void lee_seccion_a_a_dibujo(Reg_SeccionesTablero& secciones) {
  secciones.seccion_a_a = entero_bajo_cabecera_tablero(CabecerasTablero[22]);
  for (int k = 1; k <= 9; ++k) secciones.partes_a_a[k] = false;
}

void lee_fichero_cajon_tablero(bool cajon, Reg_AnchosPlanta& anchos) {
  if (cajon) {
    lee_anchos_cajon_tablero(anchos);
    return;
  }
  TArchivoTexto f;
  abre_lectura(f, BaseObra + ".int");
  if (f.abierto() && !f.fin_archivo()) f.salta_linea();
  const std::vector<double> v = reales_linea_geometria(f, 9);
  f.cierra();
  bool informado = false;
  comprueba_io_geometria(kCabeceraSeccionesIntermedias, informado);
  anchos_planta_desde_valores(v[2], v[7], v[8], v[9], anchos);
}

void lee_anchos_planta_seccion(bool cajon, int seccion, const Reg_SeccionesTablero& secciones,
                               Reg_AnchosPlanta& anchos) {
  if (cajon) {
    lee_anchos_cajon_tablero(anchos);
    return;
  }
  const Reg_SeccionTablero& s = secciones.secciones[seccion];
  anchos_planta_desde_valores(s.geometria[2], s.geometria[7], s.geometria[8], s.geometria[9],
                              anchos);
}
