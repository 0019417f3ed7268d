#include "drawings/detailing/mediciones_despiece.hpp"

#include <algorithm>
#include <functional>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The steel name of the summary records, with its eight blanks, as the first comma field.
constexpr const char* kAcero = "AEH500        ";

std::string nombre_cadena(int n, const std::string& extension) {
  return BaseObra + "Med" + entero_a_texto(n) + extension;
}

// The whole text of an input file, line by line. False (nothing read) when it does not open;
// `abre_lectura` has then told the user.
bool lee_lineas_archivo(const std::string& ruta, std::vector<std::string>& lineas) {
  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) return false;
  while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
  f.cierra();
  return true;
}

// Walks the records of a listing's lines: from the third line on, every other line, a stray
// empty line moving the records one line on. `cada` gets the line's index and its fields; false
// from it stops the walk, and the walk then returns false.
template <class F>
bool recorre_registros_listado(const std::vector<std::string>& lineas, F&& cada) {
  TCampos campos;
  for (std::size_t i = 2; i < lineas.size(); i += 2) {
    int nc = 0;
    separa_campos_linea_planos(lineas[i], ' ', nc, campos);
    if (nc == 0) {
      --i;  // a stray empty line: the record starts on the next one
      continue;
    }
    if (!cada(i, campos, nc)) return false;
  }
  return true;
}

// Creates `ruta` and writes the lines. A file that cannot be created shows `aviso` (the
// opener's own message when it is empty) and writes nothing; a write that fails removes the
// half-written file (escribe_o_descarta).
void escribe_lineas_archivo(const std::string& ruta, const std::vector<std::string>& lineas,
                            const std::string& aviso) {
  TArchivoTexto f;
  if (aviso.empty()) {
    crea_archivo(f, ruta);
    if (!f.abierto()) return;
  } else {
    resultado_es();
    f.asigna(ruta);
    if (!f.crea()) {
      resultado_es();
      muestra_error_ok(aviso);
      return;
    }
  }
  escribe_o_descarta(ruta, f, [&] {
    for (const std::string& linea : lineas) f.escribe_linea(linea);
    f.cierra();
  });
}

// A position line of the schedule and of the measurement file begins with "#" (a piece letter
// "#" inside a record is not one).
bool es_linea_posicion(const std::string& linea) { return empieza_por(linea, "#"); }

bool es_numero(const std::string& texto) {
  double v = 0.0;
  return convierte_real(texto, v);
}

// The position number of a bar mark: the mark without its piece letter.
std::string posicion_de_marca(const std::string& marca) {
  if (es_numero(marca) || marca.empty()) return marca;
  return marca.substr(0, marca.size() - 1);
}

// A numeric field of a listing; false after the malformed-number report.
bool lee_numero_listado(const std::string& texto, double& valor, const std::string& archivo) {
  if (convierte_real(recorta(texto), valor)) return true;
  escribe_error_formato_menu(106, archivo);
  return false;
}

std::string real_2(double x) { return formatea_fijo(x, 2); }

// The record of one piece letter while a position is measured.
struct BARRA {
  std::string texto;
  std::vector<std::string> lineas;
};

}  // namespace

void genera_medicion_med(int n) {
  std::vector<std::string> entrada;
  if (!lee_lineas_archivo(nombre_cadena(n, ".des"), entrada)) return;

  std::vector<std::string> salida;
  std::vector<BARRA> barras(kNumeroLetrasPieza + 1);
  TCampos campos;
  std::size_t i = 0;
  while (i < entrada.size()) {
    const std::string& cabecera = entrada[i++];
    if (!es_linea_posicion(cabecera)) continue;
    salida.push_back(cabecera);
    escribe_mensaje_menu("Generando medición" + cabecera);
    for (BARRA& b : barras) {
      b.texto.clear();
      b.lineas.clear();
    }
    int k = 1;
    int mayor = 0;
    while (i < entrada.size()) {
      const std::string& linea = entrada[i++];
      if (recorta(linea) == "0") break;
      // Only the MED and summary records are split (the segment records are the bulk).
      const std::size_t inicio = linea.find_first_not_of(' ');
      if (inicio == std::string::npos || (linea.compare(inicio, 3, "MED") != 0 &&
                                          linea.compare(inicio, 6, "AEH500") != 0))
        continue;
      int nc = 0;
      separa_campos_linea_planos(linea, ',', nc, campos);
      if (nc < 2) continue;
      if (campos[1] == "MED") {
        if (nc < 3) continue;
        obten_numero_letra(k, campos[3]);
        mayor = std::max(mayor, k);
        barras[static_cast<std::size_t>(k)].lineas.push_back(linea);
      } else if (campos[1] == kAcero) {
        obten_numero_ultima_letra(k, campos[2]);
        barras[static_cast<std::size_t>(k)].texto = linea;
      }
    }
    for (int j = 1; j <= mayor; ++j) {
      const BARRA& b = barras[static_cast<std::size_t>(j)];
      salida.push_back(b.texto);
      if (b.lineas.empty()) salida.emplace_back();
      for (const std::string& l : b.lineas) salida.push_back(l);
    }
  }
  escribe_lineas_archivo(nombre_cadena(n, ".med"), salida,
                         "File access error; Asignando Archivo .med");
}

void genera_listado_medicion_txt(int n) {
  const std::string archivo = nombre_cadena(n, ".med");
  std::vector<std::string> entrada;
  if (!lee_lineas_archivo(archivo, entrada)) return;

  std::vector<std::string> salida{"N_posi,cant,diam,Long,Long_tot,Tipo_dib,anclaje,n_valores,,v[1]",
                                  ""};
  TCampos campos;
  for (const std::string& linea : entrada) {
    if (es_linea_posicion(linea)) {
      escribe_mensaje_menu("Generando medición " + linea);
      continue;
    }
    if (!contiene(linea, "AEH500")) continue;
    int nc = 0;
    separa_campos_linea_planos(linea, ',', nc, campos);
    double cantidad = 0.0;
    double diametro = 0.0;
    double longitud = 0.0;
    if (nc < 5 || !lee_numero_listado(campos[3], cantidad, archivo) ||
        !lee_numero_listado(campos[4], diametro, archivo) ||
        !lee_numero_listado(campos[5], longitud, archivo)) {
      if (nc < 5) escribe_error_formato_menu(106, archivo);
      return;
    }
    const long long cant = trunca(cantidad);
    salida.push_back(campos[2] + " " + entero_a_texto(cant) + " " +
                     entero_a_texto(trunca(diametro)) + " " + real_2(longitud) + " " +
                     real_2(static_cast<double>(cant) * longitud) +
                     " 100 0.00  1 0 0 0.00 0.00 0.00");
    salida.push_back(real_2(longitud));
  }
  escribe_lineas_archivo(nombre_cadena(n, ".txt"), salida,
                         "File access error; Asignando Archivo .txt");
}

void genera_resumen_barras_resum(int n) {
  std::vector<std::string> entrada;
  if (!lee_lineas_archivo(nombre_cadena(n, ".txt"), entrada)) return;

  // The label file the generators write, read once: its number (0 when not a number) and label.
  struct Etiqueta {
    int numero = 0;
    std::string texto;
    bool vacia = false;
  };
  std::vector<Etiqueta> etiquetas;
  {
    TArchivoTexto f;
    abre_lectura_planos(f, BaseObra, entero_a_texto(n) + "Barra.Aux");
    if (f.abierto()) {
      TCampos campos;
      while (!f.fin_archivo()) {
        const std::string linea = f.lee_linea();
        Etiqueta e;
        int nc = 0;
        separa_campos_linea_planos(linea, ' ', nc, campos);
        if (nc == 0 || recorta(linea).empty()) {
          e.vacia = true;
        } else {
          if (!convierte_entero(campos[1], e.numero)) e.numero = 0;
          if (nc >= 2) e.texto = campos[2];
        }
        etiquetas.push_back(e);
      }
      f.cierra();
    }
  }

  std::vector<std::string> salida;
  recorre_registros_listado(entrada, [&](std::size_t, const TCampos& campos, int nc) {
    const std::string posicion = posicion_de_marca(campos[1]);
    int p = 0;
    if (!convierte_entero(posicion, p)) p = 0;
    std::string etiqueta;
    for (const Etiqueta& e : etiquetas) {
      if (e.vacia) break;
      if (e.numero <= p) etiqueta = e.texto;
      if (e.numero >= p) break;
    }
    std::string linea = posicion + "   " + etiqueta + "   ";
    for (int c = 1; c <= 5; ++c) linea += (c <= nc ? campos[c] : std::string()) + "   ";
    salida.push_back(linea);
    salida.emplace_back();
    return true;
  });
  escribe_lineas_archivo(BaseObra + entero_a_texto(n) + ".resum", salida,
                         "File access error; Asignando Archivo .resum");
}

namespace {

// One position of the wall table.
struct PosicionTablaGr {
  bool usada = false;
  long long numero = 0;
  long long cantidad = 0;
  long long diametro = 0;
  double longitud = 0.0;
  double longitud_total = 0.0;
  long long tipo = 0;
  double anclaje = 0.0;
  long long numero_valores = 0;
  long long cantidad_2 = 0;
  long long diametro_2 = 0;
  double longitud_2 = 0.0;
  double longitud_total_2 = 0.0;
  double anclaje_2 = 0.0;
  std::vector<double> valores;
};

constexpr int kPosicionesTablaGr = 2000;
constexpr int kValoresTablaGr = 10;

}  // namespace

void escribe_tabla_gr_txt(const std::string& base) {
  const std::string archivo = base + ".txt";
  std::vector<std::string> entrada;
  {
    TArchivoTexto f;
    resultado_es();
    f.asigna(archivo);
    if (!f.abre_lectura()) {
      resultado_es();
      avisa_archivo_no_encontrado_planos(base);
      return;
    }
    while (!f.fin_archivo()) entrada.push_back(f.lee_linea());
    f.cierra();
  }

  std::vector<PosicionTablaGr> tabla(kPosicionesTablaGr + 1);
  TCampos valores;
  const bool leida = recorre_registros_listado(entrada, [&](std::size_t i, const TCampos& campos,
                                                            int nc) {
    double p = 0.0;
    if (!convierte_real(posicion_de_marca(campos[1]), p)) p = 0.0;
    const long long pos = trunca(p);
    if (pos < 1 || pos > kPosicionesTablaGr) return true;

    double v[14] = {};
    for (int c = 2; c <= 13; ++c) {
      const std::string texto = c <= nc ? campos[c] : std::string("0");
      if (!lee_numero_listado(texto, v[c], archivo)) return false;
    }
    PosicionTablaGr& r = tabla[static_cast<std::size_t>(pos)];
    r.usada = true;
    r.numero = pos;
    r.diametro = trunca(v[3]);
    r.longitud = v[4];
    r.diametro_2 = trunca(v[10]);
    r.longitud_2 = v[11];
    r.tipo = trunca(v[6]);
    r.anclaje = v[7];
    r.anclaje_2 = v[13];
    r.numero_valores = trunca(v[8]);
    r.cantidad += trunca(v[2]);
    r.longitud_total += v[5];
    r.longitud_total_2 += v[12];
    r.cantidad_2 += trunca(v[9]);
    if (r.cantidad_2 < 0) r.cantidad_2 = 0;

    // The values on the record's second line (at most ten; the rest of the line is skipped).
    const long long cuantos = std::clamp<long long>(r.numero_valores, 0, kValoresTablaGr);
    r.valores.assign(static_cast<std::size_t>(cuantos), 0.0);
    int nv = 0;
    if (i + 1 < entrada.size()) separa_campos_linea_planos(entrada[i + 1], ' ', nv, valores);
    for (long long c = 1; c <= cuantos; ++c) {
      const std::string texto = c <= nv ? valores[static_cast<int>(c)] : std::string("0");
      if (!lee_numero_listado(texto, r.valores[static_cast<std::size_t>(c - 1)], archivo))
        return false;
    }
    return true;
  });
  if (!leida) return;

  std::vector<std::string> salida{"", ""};
  for (int p = 1; p <= kPosicionesTablaGr; ++p) {
    const PosicionTablaGr& r = tabla[static_cast<std::size_t>(p)];
    if (!r.usada) continue;
    salida.push_back(entero_a_texto(r.numero) + " " + entero_a_texto(r.cantidad) + " " +
                     entero_a_texto(r.diametro) + " " + real_2(r.longitud) + " " +
                     real_2(r.longitud_total) + " " + entero_a_texto(r.tipo) + " " +
                     real_2(r.anclaje) + " " + entero_a_texto(r.numero_valores) + " " +
                     entero_a_texto(r.cantidad_2) + " " + entero_a_texto(r.diametro_2) + " " +
                     real_2(r.longitud_2) + " " + real_2(r.longitud_total_2) + " " +
                     real_2(r.anclaje_2));
    std::string linea_valores;
    for (double x : r.valores) linea_valores += real_2(x) + " ";
    salida.push_back(linea_valores);
  }
  escribe_lineas_archivo(base + "gr.txt", salida, "");
}

void escribe_archivo_pto_estribo(const std::string& base, const Ptos& puntos, int n) {
  std::vector<std::string> lineas;
  lineas.reserve(1500);
  for (int i = 1; i <= 1500; ++i)
    lineas.push_back(alinea_derecha(entero_a_texto(i), 5) + "," +
                     formatea_fijo(puntos.Ptos_x[i], 3, 20) + "," +
                     formatea_fijo(puntos.Ptos_y[i], 3, 20));
  escribe_archivo_completo(base + "_" + entero_a_texto(n) + ".pto", lineas);
}

void genera_despiece_medicion_listado(int n) {
  escribe_mensaje_menu("Generando Despiece");
  genera_despiece_des(n);
  escribe_mensaje_menu("Generando Medición");
  genera_medicion_med(n);
  escribe_mensaje_menu("Generando Archivos auxiliares");
  genera_listado_medicion_txt(n);
}
