// Envelope definitions of "[ENVOLVENTES]" (".XMAT") and member forces of ".Hip<n>.ESF".

#include "common/envolventes_nl.hpp"

#include <string>
#include <string_view>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cp1252.hpp"
#include "common/lectura_numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

std::string CarpetaModeloNL;
std::string BaseModeloNL;
std::string ArchivoModeloNL;

namespace {

// The first character of a UTF-8 text as one UTF-16 unit; U+FFFD when it takes two units or is
// no well-formed character.
char16_t primer_caracter(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  switch (largo_caracter_utf8(s, 0)) {
    case 1:
      return b(0) < 0x80 ? char16_t(b(0)) : u'\uFFFD';
    case 2:
      return char16_t(((b(0) & 0x1F) << 6) | (b(1) & 0x3F));
    case 3:
      return char16_t(((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F));
    default:
      return u'\uFFFD';
  }
}

// Appends the members of one range field "a-b" or "a" (nothing when b < a).
void anade_barras(const std::string& campo, const std::string& linea, const std::string& archivo,
                  Arreglo<int>& barras) {
  int n = 0;
  TCampos tramos;
  separa_campos(campo, '-', n, tramos);
  int inicial = 0;
  lee_entero(tramos[1], inicial,
             "Error Leyendo Barra Inicial " + ruta_pantalla(archivo) + ". Linea: " + linea);
  int ultima = inicial;
  if (n >= 2)
    lee_entero(tramos[2], ultima,
               "Error Leyendo Barra Final " + ruta_pantalla(archivo) + ". Linea: " + linea);
  // The range is checked before it is walked: "1-2147483647" would take every int.
  if (static_cast<long long>(ultima) - inicial + 1 + barras.longitud() > kMaxBarrasEnvolventeNL)
    detiene_con_mensaje("La envolvente de " + ruta_pantalla(archivo) + " lista más de " +
                        entero_a_texto(kMaxBarrasEnvolventeNL) + " barras. Linea: " + linea);
  for (long long b = inicial; b <= ultima; ++b) barras.push_back(static_cast<int>(b));
}

}  // namespace

void lee_envolventes_xmat(int& num_envolventes, TEnvolventes& envolventes) {
  const std::string archivo = BaseModeloNL + ".XMAT";
  TArchivoTexto f;
  abre_lectura_zir(f, archivo);
  cabecera("[ENVOLVENTES]", f, "ZIR.LOG");

  num_envolventes = 0;
  envolventes.clear();
  int n = 0;
  TCampos campos;
  std::string linea = f.lee_linea();
  separa_campos(linea, ' ', n, campos);
  if (n == 0) {
    f.cierra();
    return;
  }
  const auto mensaje_numero = [&](const std::string& l) {
    return "Error Leyendo en número de Envolventes en " + ruta_pantalla(archivo) + ". Linea: " + l;
  };
  lee_entero(campos[1], num_envolventes, mensaje_numero(linea));
  // A negative count gets the count's message; the count left is the empty array's.
  if (num_envolventes < 0) {
    num_envolventes = 0;
    detiene_con_mensaje(mensaje_numero(linea));
  }

  // The array grows envelope by envelope: a count beyond the lines of the file ends at the first
  // missing definition line with its message, before anything of that size is allocated.
  for (int e = 1; e <= num_envolventes; ++e) {
    TEnvolvente env;
    linea = f.lee_linea();
    separa_campos(linea, '\\', n, campos);
    int terminos = 0;
    lee_entero(campos[1], terminos, mensaje_numero(linea));
    if (terminos < 0) detiene_con_mensaje(mensaje_numero(linea));
    if (n >= 2) env.nombre = campos[2];
    for (int k = 3; k <= n; ++k) anade_barras(campos[k], linea, archivo, env.barras);
    env.num_barras = env.barras.longitud();

    // Past the end of the file every line reads empty and adds nothing.
    for (int t = 1; t <= terminos && !f.fin_archivo(); ++t) {
      const int p = env.num_p, c = env.num_c, i = env.num_i;
      THips termino;
      lee_termino_envolvente(f.lee_linea(), env, env.num_c, termino, env.num_i);
      if (env.num_p > p) env.terminos_p.push_back(termino);
      if (env.num_c > c) env.terminos_c.push_back(termino);
      if (env.num_i > i) env.terminos_i.push_back(termino);
    }
    envolventes.push_back(std::move(env));
  }
  f.cierra();
}

void lee_termino_envolvente(const std::string& linea, TEnvolvente& envolvente, int& num_c,
                            THips& termino, int& num_i) {
  int k = 0;
  TCampos partes;
  separa_campos(linea, '\\', k, partes);
  if (k == 0) return;

  termino = THips{};
  termino.clase = partes[1].empty() ? u'P' : primer_caracter(partes[1]);
  switch (termino.clase) {
    case u'P':
    case u'p':
      ++envolvente.num_p;
      break;
    case u'C':
    case u'c':
      ++num_c;
      break;
    case u'I':
    case u'i':
      ++num_i;
      break;
    default:
      break;  // dropped by the caller
  }

  termino.num_hipotesis = k - 1;
  termino.hipotesis.fija_longitud(k - 1);
  termino.factores_1.assign(k - 1, 1.0);
  termino.factores_2.assign(k - 1, 1.0);
  const std::string mensaje_hipotesis = "Error Leyendo el número de la hipótesis. Linea: " + linea;
  const std::string mensaje_factor =
      "Error Leyendo el número del factor decombinación. Linea: " + linea;
  for (int i = 0; i < k - 1; ++i) {
    int n = 0;
    TCampos palabras;
    separa_campos(partes[i + 2], ' ', n, palabras);
    if (n >= 1) lee_entero(palabras[1], termino.hipotesis[i], mensaje_hipotesis);
    if (n >= 2) lee_real(palabras[2], termino.factores_1[i], mensaje_factor);
    if (n >= 3) lee_real(palabras[3], termino.factores_2[i], mensaje_factor);
  }
}

bool es_primera_fila_esf(const TCampos& campos, int n) {
  // A six-field row with "*" second is an inactive member's middle or end row.
  return (n == 6 && campos[2] != "*") || (n == 7 && campos[3] == "*");
}

int campo_axil_fila_esf(int n, bool primera) {
  if (primera) return n == 7 ? 4 : 3;
  return n == 5 ? 2 : 3;
}

void lee_esfuerzos_hipotesis(int hipotesis, int barra, int selector, int columna, double& valor,
                             bool& fallo) {
  fallo = false;
  const std::string archivo = BaseModeloNL + ".Hip" + entero_a_texto(hipotesis) + ".ESF";
  if (!existe_archivo_zir(archivo)) {
    muestra_mensaje("Hipótesis " + entero_a_texto(hipotesis) +
                    " no calculada. No se puede obtener la envolvente solicitada.");
    fallo = true;
    return;
  }

  TArchivoTexto f;
  abre_lectura_zir(f, archivo);
  bool hay_esfuerzos = false;
  cabecera_contiene("ESFUERZOS", f, hay_esfuerzos);
  if (!hay_esfuerzos) {
    f.cierra();
    muestra_mensaje("No se encontró la línea ESFUERZOS en " + ruta_pantalla(archivo) +
                    " al buscar la barra " + entero_a_texto(barra) +
                    ". No se puede obtener la envolvente solicitada.");
    fallo = true;
    return;
  }
  for (int k = 0; k < 7; ++k) f.salta_linea();

  int n = 0;
  TCampos campos;
  std::string linea;
  bool encontrada = false;
  while (!encontrada && !f.fin_archivo()) {
    linea = f.lee_linea();
    separa_campos(linea, ' ', n, campos);
    if (!es_primera_fila_esf(campos, n)) continue;
    int numero = 0;
    lee_entero(
        campos[1], numero,
        "Error Leyendo el número de la barra en " + ruta_pantalla(archivo) + ". Linea: " + linea);
    encontrada = numero == barra;
  }
  if (!encontrada) {
    f.cierra();
    muestra_mensaje("No se encontró la barra " + entero_a_texto(barra) + " en " +
                    ruta_pantalla(archivo) + ". No se puede obtener la envolvente solicitada.");
    fallo = true;
    return;
  }
  if (selector < 1 || selector > 3 || columna < 1 || columna > 4) {
    f.cierra();
    return;
  }

  // The member's row of the section; its node or position column is passed over.
  for (int s = 2; s <= selector; ++s) linea = f.lee_linea();
  separa_campos(linea, ' ', n, campos);
  lee_real(campos[campo_axil_fila_esf(n, selector == 1) + columna - 1], valor,
           "Error Leyendo el esfuerzo en " + ruta_pantalla(archivo) + ". Linea: " + linea);
  f.cierra();
}
