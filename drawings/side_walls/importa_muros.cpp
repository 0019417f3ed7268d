// Import of a wall from the retaining-walls program's listings and the wall geometry table.
//
// The listings are read in three passes: the stretches (".geo") and their lengths (".dme") give one
// entry each; then the level listing (".lm1" or ".em1") and the plan listing (".lm2"), read line
// for line, give the points, cut into runs of stations whose length is the entry's own. The
// table is written first to a temporary ".dto2" and then copied (or a prepared ".rto" in its
// place) into the ".dto" up to the first row with X = 0.

#include "drawings/side_walls/importa_muros.hpp"

#include <cmath>
#include <exception>
#include <numbers>

#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "ui/servicios.hpp"

namespace {

bool pregunta_importacion_muro(const std::string& texto) {
  return ui::servicios().dialogo_mensaje(texto, ui::TipoMensaje::mtConfirmation, ui::mbYesNo) ==
         ui::mrYes;
}

bool linea_vacia_muro(const std::string& linea) { return recorta(linea).empty(); }

// The text after the first "-" of a listing line, split at blanks.
TCampos campos_tras_guion(const std::string& linea) {
  const auto p = linea.find('-');
  const std::string resto = p == std::string::npos ? std::string() : linea.substr(p + 1);
  int n = 0;
  TCampos campos;
  separa_campos_linea_planos(resto, ' ', n, campos);
  return campos;
}

// Creates a file to write; one that cannot be created ends the request.
void crea_o_falla_muro(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
}

// Removes the temporary table however the import ends.
struct BorraTemporalMuro {
  std::string ruta;
  ~BorraTemporalMuro() {
    try {
      if (existe_fichero(ruta)) borra_fichero(ruta);
    } catch (const std::exception&) {
      // A destructor must not throw; a temporary left behind is rewritten by the next import.
    }
  }
};

// ---- Stretches and lengths ----

void lee_tramos_geo(const std::string& base, MURO& muro) {
  TArchivoTexto f;
  abre_lectura_planos(f, base, ".geo");
  busca_cabecera_planos(".", f);
  int n = 0;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (linea_vacia_muro(linea)) continue;
    ++n;
    geometria_muros& e = muro.muros[n];
    int cuantos = 0;
    TCampos partes;
    separa_campos_linea_planos(linea, '-', cuantos, partes);
    e.muro = copia(recorta(partes[1]), 1, static_cast<int>(kLongitudNombreMuro));
    const TCampos c = campos_tras_guion(linea);
    e.tipo = convierte_entero_sistema(c[1]);
    e.Hmax = convierte_real_sistema(c[2]);
    e.Lp = convierte_real_sistema(c[3]);
    e.Lt = convierte_real_sistema(c[4]);
    e.Hz = convierte_real_sistema(c[5]);
    e.Bs = convierte_real_sistema(c[6]);
    e.P = convierte_real_sistema(c[7]);
    e.Bz_H = convierte_real_sistema(c[8]);
    muro.n_tipos = e.tipo;
  }
  f.cierra();
}

void lee_longitudes_dme(const std::string& base, MURO& muro) {
  TArchivoTexto f;
  abre_lectura_planos(f, base, ".dme");
  busca_cabecera_planos(".", f);
  int n = 0;
  while (!f.fin_archivo()) {
    const TCampos c = campos_tras_guion(f.lee_linea());
    ++n;
    muro.muros[n].Longitud = convierte_real_sistema(c[2]);
    muro.muros[n].Hmedia = convierte_real_sistema(c[3]);
  }
  f.cierra();
}

// ---- Points ----

// One station of the two listings: level fields 3 (station), 5, 6, 7; plan fields 1, 2.
struct EstacionMuro {
  double estacion = 0.0, z_sup = 0.0, z_inf = 0.0, h = 0.0, x = 0.0, y = 0.0;
};

EstacionMuro lee_estacion_muro(const std::string& nivel, const std::string& planta) {
  int n = 0;
  TCampos c;
  EstacionMuro s;
  separa_campos_linea_planos(nivel, ' ', n, c);
  s.estacion = convierte_real_sistema(c[3]);
  s.z_sup = convierte_real_sistema(c[5]);
  s.z_inf = convierte_real_sistema(c[6]);
  s.h = convierte_real_sistema(c[7]);
  separa_campos_linea_planos(planta, ' ', n, c);
  s.x = convierte_real_sistema(c[1]);
  s.y = convierte_real_sistema(c[2]);
  return s;
}

void guarda_punto_muro(geometria_muros& e, int k, const EstacionMuro& s) {
  e.X[k] = s.x;
  e.Y[k] = s.y;
  e.Z_SUP[k] = s.z_sup;
  e.Z_INF[k] = s.z_inf;
  e.h[k] = s.h;
}

// The segment lengths and the heights of an entry whose points are stored.
void completa_entrada_muro(geometria_muros& e) {
  if (e.n_puntos < 1) return;
  e.d[1] = 0.0;
  e.Hmin = e.h[1];
  for (int k = 1; k <= e.n_puntos; ++k) {
    if (k > 1) {
      const double l = std::hypot(e.X[k] - e.X[k - 1], e.Y[k] - e.Y[k - 1]);
      e.d[k] = static_cast<double>(redondea_par(l * 1000.0)) / 1000.0;
    }
    if (e.h[k] < e.Hmin) e.Hmin = e.h[k];
    if (e.h[k] > e.Hmax) e.Hmax = e.h[k];
  }
}

void lee_puntos_listados(const std::string& base, MURO& muro) {
  TArchivoTexto nivel, planta;
  abre_lectura_planos(nivel, base, muro.escalonado ? ".em1" : ".lm1");
  abre_lectura_planos(planta, base, ".lm2");
  busca_cabecera_planos(".", nivel);
  busca_cabecera_planos(".", planta);

  std::string ln = nivel.lee_linea();
  std::string lp = planta.lee_linea();
  bool quedan = !linea_vacia_muro(ln) && !linea_vacia_muro(lp);
  if (!quedan) escribe_mensaje_menu("FIN DE LECTURA");
  int n = 1;
  while (quedan && !planta.fin_archivo()) {
    geometria_muros& e = muro.muros[n];
    const double longitud = e.Longitud;
    EstacionMuro actual = lee_estacion_muro(ln, lp);
    int k = 1;
    guarda_punto_muro(e, k, actual);
    double recorrido = 0.0;
    // Every run takes at least one step, so that a stretch without length still moves on.
    do {
      ln = nivel.lee_linea();
      lp = planta.lee_linea();
      if (linea_vacia_muro(ln) || linea_vacia_muro(lp)) {
        escribe_mensaje_menu("FIN DE LECTURA");
        quedan = false;
        break;
      }
      const EstacionMuro siguiente = lee_estacion_muro(ln, lp);
      // A repeated station replaces the point before it: the later line wins.
      if (siguiente.estacion != actual.estacion) {
        recorrido += std::fabs(siguiente.estacion - actual.estacion);
        ++k;
      }
      guarda_punto_muro(e, k, siguiente);
      actual = siguiente;
    } while (recorrido < longitud - kToleranciaLongitudTramo);
    e.n_puntos = k;
    completa_entrada_muro(e);
    ++n;
  }
  nivel.cierra();
  planta.cierra();
}

// ---- The table ----

// The direction in which the wall leaves point k of entry w.
double direccion_fila_muro(const MURO& muro, int w, int k) {
  const geometria_muros& e = muro.muros[w];
  if (k < e.n_puntos) return direccion_segmento_muro(e.X[k], e.Y[k], e.X[k + 1], e.Y[k + 1]);
  if (w < kMaxMurosEstribo && muro.muros[w + 1].n_puntos >= 2) {
    const geometria_muros& s = muro.muros[w + 1];
    return direccion_segmento_muro(s.X[1], s.Y[1], s.X[2], s.Y[2]);
  }
  if (k >= 2) return direccion_segmento_muro(e.X[k - 1], e.Y[k - 1], e.X[k], e.Y[k]);
  return 0.0;
}

void escribe_tabla_temporal_muro(const std::string& nombre, const MURO& muro) {
  TArchivoTexto f;
  crea_o_falla_muro(f, nombre);
  escribe_cabecera_tabla_muro(f);
  for (int w = 1; w <= muro.n_tipos; ++w) {
    const geometria_muros& e = muro.muros[w];
    const int ultimo = e.n_puntos < 1 ? 1 : e.n_puntos;
    for (int k = 1; k <= ultimo; ++k) {
      FilaTablaMuro fila;
      fila.muro = e.muro;
      fila.tipo = e.tipo;
      fila.X = e.X[k];
      fila.Y = e.Y[k];
      fila.Z_SUP = e.Z_SUP[k];
      fila.Z_INF = e.Z_INF[k];
      fila.h = e.h[k];
      fila.d = e.d[k];
      fila.Lt = e.Lt;
      fila.Lp = e.Lp;
      fila.Bs = e.Bs;
      fila.P = e.P;
      fila.Hz = e.Hz;
      fila.direccion = direccion_fila_muro(muro, w, k);
      const std::string texto = formatea_fila_tabla_muro(fila);
      f.escribe_linea(texto);
      if (k > 1 && k < e.n_puntos) f.escribe_linea(texto);
    }
  }
  f.cierra();
}

// The source of the ".dto": the prepared table when there is one and the user takes it.
std::string origen_tabla_muro(const std::string& base, int n) {
  for (const char* ext : {"rto", "Rto", "RTO"}) {
    const std::string ruta = base + "." + ext;
    if (existe_archivo(ruta)) {
      const std::string texto =
          "Quieres hacer el muro según el criterio propuesto, ARCHIVO *.RTO? En el muro" +
          entero_a_texto(n);
      return pregunta_importacion_muro(texto) ? base + ".rto" : base + ".dto2";
    }
    escribe_mensaje_menu("No existe el archivo :" + ruta);
  }
  return base + ".dto2";
}

// Copies the rows of `origen` after its "." line into the ".dto" up to the first row whose X is 0.
void copia_tabla_muro(const std::string& origen, const std::string& destino, MURO& muro) {
  TArchivoTexto entrada;
  abre_lectura_planos(entrada, origen, "");
  TArchivoTexto salida;
  crea_o_falla_muro(salida, destino);
  escribe_o_descarta(destino, salida, [&] {
    escribe_cabecera_tabla_muro(salida);
    busca_cabecera_planos(".", entrada);
    while (true) {
      const std::string linea = entrada.lee_linea();
      if (linea_vacia_muro(linea)) break;
      int cuantos = 0;
      TCampos c;
      separa_campos_linea_planos(linea, ',', cuantos, c);
      if (convierte_real_sistema(c[3]) == 0.0) break;
      salida.escribe_linea(linea);
      muro.n_tipos = convierte_entero_sistema(c[2]);
    }
    salida.cierra();
  });
  entrada.cierra();
}

}  // namespace

std::string base_muro_importado(int n) { return BaseObra + entero_a_texto(n) + "m"; }

std::string archivo_tabla_muro(int n) { return base_muro_importado(n) + ".dto"; }

void escribe_cabecera_tabla_muro(TArchivoTexto& f) {
  f.escribe_linea(kTituloTablaMuro);
  f.escribe_linea();
  f.escribe_linea("GEOMETRIA DE MUROS");
  f.escribe_linea();
  std::string titulos = "muro,tipo," + alinea_derecha("X,", 14) + alinea_derecha("Y,", 16);
  for (const char* t : {"Z SUP,", "Z INF,", "h,", "d,", "Lt,", "Lp,", "Bs,", "P,", "Hz"}) {
    titulos += alinea_derecha(t, 11);
  }
  f.escribe_linea(titulos);
  f.escribe_linea(".");
}

std::string formatea_fila_tabla_muro(const FilaTablaMuro& fila) {
  std::string s = alinea_derecha(fila.muro, 3) + "," + alinea_derecha(entero_a_texto(fila.tipo), 3) +
                  "," + formatea_fijo(fila.X, 3, 15) + "," + formatea_fijo(fila.Y, 3, 15);
  for (double v : {fila.Z_SUP, fila.Z_INF, fila.h, fila.d, fila.Lt, fila.Lp, fila.Bs, fila.P,
                   fila.Hz, fila.direccion}) {
    s += "," + formatea_fijo(v, 3, 10);
  }
  return s;
}

void separa_fila_tabla_muro(const std::string& linea, FilaTablaMuro& fila) {
  int n = 0;
  TCampos c;
  separa_campos_linea_planos(linea, ',', n, c);
  fila.muro = c[1];
  fila.tipo = static_cast<int>(convierte_real_sistema(c[2]));
  fila.X = convierte_real_sistema(c[3]);
  fila.Y = convierte_real_sistema(c[4]);
  fila.Z_SUP = convierte_real_sistema(c[5]);
  fila.Z_INF = convierte_real_sistema(c[6]);
  fila.h = convierte_real_sistema(c[7]);
  fila.d = convierte_real_sistema(c[8]);
  fila.Lt = convierte_real_sistema(c[9]);
  fila.Lp = convierte_real_sistema(c[10]);
  fila.Bs = convierte_real_sistema(c[11]);
  fila.P = convierte_real_sistema(c[12]);
  fila.Hz = convierte_real_sistema(c[13]);
  fila.direccion = convierte_real_sistema(c[14]);
}

bool lee_fila_tabla_muro(TArchivoTexto& f, FilaTablaMuro& fila) {
  const std::string linea = f.lee_linea();
  if (linea_vacia_muro(linea)) return false;
  separa_fila_tabla_muro(linea, fila);
  return true;
}

double direccion_segmento_muro(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return 0.0;
  return std::atan2(y2 - y1, x2 - x1) * 180.0 / std::numbers::pi;
}

void importa_geometria_muros(std::string& base, int n, MURO& muro, std::string& cabecera) {
  for (int w = 1; w <= kMaxMurosEstribo; ++w) muro.muros[w] = geometria_muros{};
  cabecera = ".";
  lee_tramos_geo(base, muro);
  lee_longitudes_dme(base, muro);
  muro.escalonado = pregunta_importacion_muro("Quieres hacer el muro Escalonado ?");
  lee_puntos_listados(base, muro);

  const BorraTemporalMuro temporal{base + ".dto2"};
  escribe_tabla_temporal_muro(temporal.ruta, muro);
  copia_tabla_muro(origen_tabla_muro(base, n), base + ".dto", muro);
}
