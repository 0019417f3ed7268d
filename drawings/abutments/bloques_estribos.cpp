#include "drawings/abutments/bloques_estribos.hpp"

#include <algorithm>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// First field of a line split at blanks ("x" for an empty line).
std::string primer_campo(const std::string& linea) {
  int n = 0;
  TCampos campos;
  separa_campos_linea_planos(linea, ' ', n, campos);
  return campos[1];
}

// The normalised first field of the next line.
std::string lee_campo_normalizado(TArchivoTexto& f, const std::string& nombre) {
  std::string valor = primer_campo(f.lee_linea());
  convierte_formato_dato(valor, nombre);
  return valor;
}

// A normalised text as a real (point as separator); a text that does not read gives 0.
double valor_real(const std::string& texto) {
  double v = 0.0;
  if (!convierte_real(texto, v)) v = 0.0;
  return v;
}

// A normalised text as the whole number a block needs. A text that is no whole number names the
// block on the memo and ends the request with the conversion error.
int valor_entero(const std::string& texto, const std::string& cabecera) {
  try {
    return convierte_entero_sistema(texto);
  } catch (const ErrorConversion&) {
    escribe_mensaje_menu("Error de conversión en " + cabecera);
    throw;
  }
}

// Opens the point file at the line after `cabecera`; false (the memo told why) when the header is
// missing.
bool abre_bloque_datos(TArchivoTexto& f, const std::string& cabecera) {
  abre_lectura(f, ArchivoDatos);
  busca_cabecera_planos(cabecera, f);
  bool encontrada = false;
  comprueba_cabecera_datos(cabecera, encontrada);
  if (!encontrada) {
    escribe_mensaje_menu("NO EXISTE LA CABECERA :" + cabecera);
    f.cierra();
  }
  return encontrada;
}

// Opens the bridge project data file at the line after `cabecera` (or at its end).
void abre_bloque_cpa(TArchivoTexto& f, const std::string& cabecera) {
  abre_lectura(f, ArchivoCpa);
  busca_cabecera_planos(cabecera, f);
}

std::string texto_real(double v) { return formatea_general_sistema(v); }

void muestra_dato(const std::string& edit, const std::string& valor) {
  if (VentanaEstribos != nullptr) VentanaEstribos->pon_texto(edit, valor);
}

// The foundation table of "Datos Generales": column c (1 "Tipo", 2 "npy", 3 "npz", 4 "dpy",
// 5 "dpz", 6 "diámetro") of abutment i (1 or 2) is Edit23 + 2 (c - 1) + (i - 1).
std::string edit_cimentacion(int columna, int estribo) {
  return "Edit" + std::to_string(23 + 2 * (columna - 1) + (estribo - 1));
}

// One of the three 5-character blocks of the bridge project data file.
double lee_cinco_caracteres(const std::string& cabecera, const std::string& nombre) {
  TArchivoTexto f;
  abre_bloque_cpa(f, cabecera);
  std::string valor = f.lee_linea().substr(0, 5);
  f.cierra();
  convierte_formato_dato(valor, nombre);
  return valor_real(valor);
}

}  // namespace

void lee_numero_estribos(int& cantidad, const std::string& cabecera) {
  cantidad = 0;
  TArchivoTexto f;
  abre_lectura(f, ArchivoDatos);
  busca_cabecera_planos(cabecera, f);
  std::string valor = lee_campo_normalizado(f, "cantidad de estribos");
  f.cierra();
  cantidad = valor_entero(valor, cabecera);
  if (cantidad > kMaxEstribos) {
    muestra_mensaje("Error la cantidad de Estribos es mayor al máximo admitido cabecera **Estribos");
    // The records hold ten abutments: reading more would run past them.
    cantidad = kMaxEstribos;
  } else if (cantidad < 1) {
    muestra_mensaje("Error la cantidad de Estribos es INCORRECTO ,cabecera **Estribos");
  }
}

void lee_entrega_mas_junta(const std::string& cabecera, TGeometriaEstribos& geometria) {
  TArchivoTexto f;
  if (!abre_bloque_datos(f, cabecera)) return;
  const double v = valor_real(lee_campo_normalizado(f, "entrega+junta"));
  const double e = valor_real(lee_campo_normalizado(f, "excentricidad"));
  f.cierra();
  for (int i = 1; i <= 2; ++i) {
    geometria[i].entrega_mas_junta = v;
    geometria[i].excentricidad = e;
  }
  muestra_dato("Edit6", texto_real(v));
  muestra_dato("Edit9", texto_real(e));
}

void lee_entrega_estribos(const std::string& cabecera, TGeometriaEstribos& geometria) {
  TArchivoTexto f;
  if (!abre_bloque_datos(f, cabecera)) return;
  const double entrega = valor_real(lee_campo_normalizado(f, "entrega"));
  f.cierra();
  const double junta = geometria[1].entrega_mas_junta - entrega;
  for (int i = 1; i <= 2; ++i) {
    geometria[i].entrega = entrega;
    geometria[i].junta = junta;
  }
  muestra_dato("Edit7", texto_real(entrega));
  muestra_dato("Edit8", texto_real(junta));
}

void lee_tipo_peralte_losa(peralte& registro, const std::string& cabecera) {
  TArchivoTexto f;
  if (!abre_bloque_datos(f, cabecera)) return;
  f.salta_linea();
  int n = 0;
  TCampos campos;
  separa_campos_linea_planos(f.lee_linea(), ' ', n, campos);
  f.cierra();
  std::string valor = n == 0 ? std::string("0") : campos[1];
  convierte_formato_dato(valor, "peralte");
  registro.peralte = valor;
  muestra_dato("Edit3", valor);
}

void lee_recubrimiento_estribos(int cantidad, const std::string& cabecera,
                                TArmadurasEstribos& armaduras) {
  TArchivoTexto f;
  if (!abre_bloque_datos(f, cabecera)) return;
  const double r = valor_real(lee_campo_normalizado(f, "recubrimiento"));
  f.cierra();
  for (int i = 1; i <= std::min(cantidad, kMaxEstribos); ++i) armaduras[i].recubrimiento = r;
}

void lee_recubrimiento_cabecera(int n, const std::string& cabecera,
                                const std::function<void(int, double)>& asigna_recubrimiento) {
  TArchivoTexto f;
  if (!abre_bloque_datos(f, cabecera)) return;
  const double r = valor_real(lee_campo_normalizado(f, "recubrimiento"));
  f.cierra();
  for (int i = 1; i <= n; ++i) asigna_recubrimiento(i, r);
}

void lee_cotas_cimentacion(TCotasCimentacion& cotas, const std::string& cabecera,
                           int numero_luces) {
  TArchivoTexto f;
  if (!abre_bloque_datos(f, cabecera)) return;
  std::string cota1 = primer_campo(f.lee_linea());
  convierte_formato_dato(cota1, "cota cimentación Estribo1");
  std::string linea;
  for (int i = 1; i <= numero_luces; ++i) linea = f.lee_linea();
  f.cierra();
  std::string cota2 = primer_campo(linea);
  convierte_formato_dato(cota2, "cota cimentación Estribo2");
  cotas[1].cota = cota1;
  cotas[2].cota = cota2;
  muestra_dato("Edit4", cota1);
  muestra_dato("Edit5", cota2);
}

namespace {

// Piles in a row: an abutment a few tens of metres wide, its piles at least three diameters
// apart, holds a few dozen at most.
constexpr double kMaxPilotesFilaEst = 100.0;

// A pile count npy or npz read as a number must lie in 0..kMaxPilotesFilaEst.
void comprueba_pilotes_fila(const std::string& texto, const char* nombre,
                            const std::string& cabecera) {
  comprueba_cuenta_texto_est(texto, nombre, kMaxPilotesFilaEst, "pilotes por fila", cabecera);
}

struct GrupoCimentacion {
  int tipo = 0;
  std::string npy = "0", npz = "0", dpy = "0", dpz = "0", diametro = "0";
};

// One support's group of "**CIMENTACION": its type line and, for piles, three more lines.
GrupoCimentacion lee_grupo_cimentacion(TArchivoTexto& f, const std::string& cabecera) {
  GrupoCimentacion g;
  int n = 0;
  TCampos campos;
  separa_campos_linea_planos(f.lee_linea(), ' ', n, campos);
  std::string tipo = campos[1];
  std::string terreno = campos[2];
  convierte_formato_dato(tipo, "TIPO_DE_CIMENTACION");
  convierte_formato_dato(terreno, "TIPO_DE_TERRENO");
  g.tipo = valor_entero(tipo, cabecera);
  if (g.tipo == 0) return g;
  separa_campos_linea_planos(f.lee_linea(), ' ', n, campos);
  g.npy = campos[1];
  g.npz = campos[2];
  convierte_formato_dato(g.npy, "VALOR NPY");
  convierte_formato_dato(g.npz, "VALOR_NPZ");
  comprueba_pilotes_fila(g.npy, "npy", cabecera);
  comprueba_pilotes_fila(g.npz, "npz", cabecera);
  separa_campos_linea_planos(f.lee_linea(), ' ', n, campos);
  g.dpy = campos[1];
  g.dpz = campos[2];
  convierte_formato_dato(g.dpy, "VALOR DPY");
  convierte_formato_dato(g.dpz, "VALOR_DPZ");
  std::string d = primer_campo(f.lee_linea());
  double v = 0.0;
  if (convierte_real(d, v)) d = formatea_fijo(v, 3);
  convierte_formato_dato(d, "VALOR_DIAMETRO");
  g.diametro = formatea_fijo(valor_real(d), 3);
  return g;
}

}  // namespace

void comprueba_cuenta_texto_est(const std::string& texto, const std::string& nombre,
                                double maximo, const std::string& unidades,
                                const std::string& cabecera) {
  double v = 0.0;
  if (!convierte_real(texto, v)) return;
  if (v >= 0.0 && v <= maximo) return;
  detiene_con_mensaje(nombre + " " + texto + " fuera de rango en " + cabecera + " de " +
                      ruta_pantalla(ArchivoDatos) + " (de 0 a " + formatea_general(maximo) + " " +
                      unidades + ")");
}

void lee_cimentacion_estribos(int numero_luces, TGeometriaEstribos& geometria,
                              const std::string& cabecera) {
  for (int i = 1; i <= 2; ++i) {
    geometria[i].npy = "0";
    geometria[i].npz = "0";
    geometria[i].dpy = "0";
    geometria[i].dpz = "0";
    geometria[i].diametro = "0";
  }
  GrupoCimentacion grupos[3];
  bool encontrada = false;
  comprueba_cabecera_datos(cabecera, encontrada);
  if (encontrada) {
    TArchivoTexto f;
    abre_lectura(f, ArchivoDatos);
    busca_cabecera_planos(cabecera, f);
    grupos[1] = lee_grupo_cimentacion(f, cabecera);
    for (int g = 2; g <= numero_luces; ++g) lee_grupo_cimentacion(f, cabecera);
    grupos[2] = lee_grupo_cimentacion(f, cabecera);
    f.cierra();
    for (int i = 1; i <= 2; ++i) {
      if (grupos[i].tipo == 0) continue;
      geometria[i].npy = grupos[i].npy;
      geometria[i].npz = grupos[i].npz;
      geometria[i].dpy = grupos[i].dpy;
      geometria[i].dpz = grupos[i].dpz;
      geometria[i].diametro = grupos[i].diametro;
    }
  }
  for (int i = 1; i <= 2; ++i) {
    if (VentanaEstribos == nullptr) break;
    const std::string fila[] = {grupos[i].tipo == 1 ? "Pil" : "Dir", geometria[i].npy,
                                geometria[i].npz, geometria[i].dpy, geometria[i].dpz,
                                geometria[i].diametro};
    for (int c = 1; c <= 6; ++c) VentanaEstribos->pon_texto(edit_cimentacion(c, i), fila[c - 1]);
  }
}

void lee_resguardo_zapata_muro(TGeometriaEstribos& geometria, const std::string& cabecera) {
  TArchivoTexto f;
  abre_bloque_cpa(f, cabecera);
  double t = valor_real(lee_campo_normalizado(f, "resguardo transversal"));
  double l = valor_real(lee_campo_normalizado(f, "resguardo longitudinal"));
  f.cierra();
  if (!AjustesEstribos.resguardo_transversal_en_longitud) t = 0.0;
  if (!AjustesEstribos.resguardo_longitudinal_en_ancho) l = 0.0;
  for (int i = 1; i <= 2; ++i) {
    geometria[i].resguardo_transversal = t;
    geometria[i].resguardo_longitudinal = l;
  }
  muestra_dato("Edit10", texto_real(t));
  muestra_dato("Edit11", texto_real(l));
}

void lee_losa_de_transicion(TGeometriaEstribos& geometria, const std::string& cabecera) {
  TArchivoTexto f;
  abre_bloque_cpa(f, cabecera);
  const std::string linea = f.lee_linea();
  f.cierra();
  const std::size_t blanco = linea.find(' ');
  std::string ancho = blanco == std::string::npos ? linea : linea.substr(0, blanco + 1);
  std::string espesor = blanco == std::string::npos ? std::string() : linea.substr(blanco, 5);
  convierte_formato_dato(ancho, "ancho");
  convierte_formato_dato(espesor, "espesor");
  double a = valor_real(ancho);
  double e = valor_real(espesor);
  if (!AjustesEstribos.losa_transicion) {
    a = 0.0;
    e = 0.0;
  }
  for (int i = 1; i <= 2; ++i) {
    geometria[i].ancho_losa_transicion = a;
    geometria[i].espesor_losa_transicion = e;
  }
  muestra_dato("Edit18", texto_real(a));
  muestra_dato("Edit19", texto_real(e));
}

void lee_resguardo_cajeado_estribos(TGeometriaEstribos& geometria, const std::string& cabecera) {
  const double v = lee_cinco_caracteres(cabecera, "cajeado");
  for (int i = 1; i <= 2; ++i) geometria[i].cajeado = v;
  muestra_dato("Edit20", texto_real(v));
}

void lee_cama_neoprenos(TGeometriaEstribos& geometria, const std::string& cabecera) {
  const double v = lee_cinco_caracteres(cabecera, "cama");
  for (int i = 1; i <= 2; ++i) geometria[i].cama = v;
  muestra_dato("Edit21", texto_real(v));
}

void lee_resguardo_neoprenos(TGeometriaEstribos& geometria, const std::string& cabecera) {
  const double v = lee_cinco_caracteres(cabecera, "cajeado");
  for (int i = 1; i <= 2; ++i) geometria[i].resguardo_neoprenos = v;
  muestra_dato("Edit22", texto_real(v));
}

namespace {

// A site's soil profile: a few soil types of a few layers each. The type an abutment names and
// the layers of a soil are read up to these; beyond them the request ends naming the value (a
// layer count of tens of thousands read as many lines past the block's end).
constexpr int kMaxTerrenosEst = 100;
constexpr int kMaxCapasTerrenoEst = 100;

void fuera_de_rango_terreno(const std::string& que, const std::string& valor, int maximo) {
  detiene_con_mensaje(que + " " + valor + " fuera de rango en **TERRENO de " +
                      ruta_pantalla(ArchivoDatos) + " (de 0 a " + std::to_string(maximo) + ")");
}

}  // namespace

void lee_terreno_estribo(int estribo, TGeometriaEstribos& geometria) {
  const std::string cabecera = "**TERRENO";
  TArchivoTexto f;
  if (!abre_bloque_datos(f, cabecera)) return;
  f.salta_linea();  // number of soils
  int ultimo = 0;
  {
    std::string t = geometria[estribo].terreno;
    double v = 0.0;
    if (convierte_real(t, v)) {
      if (!(v >= 0.0 && v <= kMaxTerrenosEst))
        fuera_de_rango_terreno("Terreno", t, kMaxTerrenosEst);
      ultimo = static_cast<int>(v);
    }
  }
  double suma = 0.0;
  for (int s = 1; s <= std::max(ultimo, 1); ++s) {
    f.salta_linea();  // soil properties
    const std::string capas = primer_campo(f.lee_linea());
    const int m = valor_entero(capas, cabecera);
    if (m < 0 || m > kMaxCapasTerrenoEst)
      fuera_de_rango_terreno("Capas", capas, kMaxCapasTerrenoEst);
    for (int k = 1; k <= m; ++k) suma += valor_real(primer_campo(f.lee_linea()));
  }
  f.cierra();
  geometria[estribo].potencia_terreno = suma;
}

std::string lee_dato_texto_cabecera(const std::string& cabecera) {
  TArchivoTexto f;
  if (!abre_bloque_datos(f, cabecera)) return "0";
  const std::string valor = primer_campo(f.lee_linea());
  f.cierra();
  return valor;
}
