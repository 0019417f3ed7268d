#pragma once
// What a user does in a window while a long run goes on, for the tests of stopped runs: while it
// lives, a message service passes everything on to the service that was in force and, the n-th
// time the run lets pending messages through (its n-th report of progress), runs an action, as a
// click on "Detener" or on the window's close box would run then. It counts the reports, so that
// a test can first count a whole run's and then act half way through another.

#include <functional>
#include <string>

#include "common/avisos.hpp"

class AccionDuranteEjecucion : public ServicioAvisos {
 public:
  // `en` the report (from 1) at which `accion` runs; 0: never.
  explicit AccionDuranteEjecucion(int en = 0, std::function<void()> accion = nullptr)
      : en_(en), accion_(std::move(accion)), anterior_(servicio_avisos()) {
    instala_servicio_avisos(this);
  }
  ~AccionDuranteEjecucion() override {
    instala_servicio_avisos(&anterior_ == &avisos_registrados() ? nullptr : &anterior_);
  }
  AccionDuranteEjecucion(const AccionDuranteEjecucion&) = delete;
  AccionDuranteEjecucion& operator=(const AccionDuranteEjecucion&) = delete;

  void mensaje(const std::string& texto) override { anterior_.mensaje(texto); }
  void error_ok(const std::string& texto) override { anterior_.error_ok(texto); }
  void procesa_mensajes_pendientes() override {
    anterior_.procesa_mensajes_pendientes();
    if (++informes == en_ && accion_) accion_();
  }

  int informes = 0;  // the reports of progress so far

 private:
  int en_;
  std::function<void()> accion_;
  ServicioAvisos& anterior_;
};
