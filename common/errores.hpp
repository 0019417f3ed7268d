#pragma once
// Exceptions that end the current request. The desktop runs every handler inside one catch that
// turns them into the end of that request, after their message; tests assert that they are thrown.

#include <stdexcept>
#include <string>

// Base of every exception that ends a request.
class ErrorPeticion : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Halt the program": thrown after the message has been shown. Ends the request, not the suite.
class Detencion : public ErrorPeticion {
 public:
  explicit Detencion(const std::string& motivo = "Programa detenido") : ErrorPeticion(motivo) {}
};

// The reason a run stopped at the user's request gives in its closing line.
inline constexpr const char* kMotivoDetencionPedida = "a petición del usuario";

// The user asked the run in progress to stop (its window's "Detener" or close box, once
// confirmed): thrown where the run next reports its progress (EjecucionDetenible,
// common/avisos.hpp). A halt that no message comes before: its own text is the reason the run's
// closing line gives, whatever message the run showed last.
class DetencionPedida : public Detencion {
 public:
  DetencionPedida() : Detencion(kMotivoDetencionPedida) {}
};

// The platform's I/O exception: a read or write that failed outside the points that check the
// pending I/O error. Carries the original error number and the file (in the system's form); its
// message, "Error de E/S <n> (<cause>) en el fichero <file>", names the file as the user reads it.
class ErrorES : public ErrorPeticion {
 public:
  ErrorES(int codigo, const std::string& archivo);
  int codigo() const { return codigo_; }
  const std::string& archivo() const { return archivo_; }

 private:
  int codigo_;
  std::string archivo_;
};

// The I/O error as the end of a status or memo line tells why a run stopped:
// "error de E/S <n> (<cause>) en el fichero <file in the host's form>".
std::string motivo_error_es(const ErrorES& e);

// An I/O error code as every message that shows one gives it: the number, then its cause in words
// in brackets, "5 (acceso denegado)".
std::string codigo_con_causa_es(int codigo);

// An index outside the bounds of a table or array.
class ErrorRango : public ErrorPeticion {
 public:
  using ErrorPeticion::ErrorPeticion;
};

// The platform's conversion exception: a text that the locale-dependent conversions cannot read.
class ErrorConversion : public ErrorPeticion {
 public:
  using ErrorPeticion::ErrorPeticion;
};

// A division by zero or an invalid operation that the computation checks explicitly.
class ErrorCalculo : public ErrorPeticion {
 public:
  using ErrorPeticion::ErrorPeticion;
};
